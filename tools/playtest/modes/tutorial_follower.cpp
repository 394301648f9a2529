/*
 * Finds what a running tutorial wants pressed and presses it until the tutorial ends.
 * FinishTutorial loops over WaitForTutorialStep and FollowTutorial, and both rely on
 * TutorialTapPoint, which gives nothing while there is nothing to press.
 */
#include "tools/playtest/modes/tutorial_follower.h"

#include "engine/base/error.h"
#include "game/screens/tutorial/tutorial_level1.h"
#include "tools/playtest/driver/finger.h"

namespace Playtest {
namespace {

constexpr double stallLimit = 60;
constexpr double readingSeconds = 0.4;

/// No script has this many steps, so taps beyond it are having no effect.
constexpr int tapLimit = 40;

}  // namespace

bool TutorialIsRunning() {
    const auto manager = Zentha::Demo::DemoHomeTutorialsManager::Instance();
    // A missing manager or a tutorial of another type gives null, which counts as not running.
    const auto* tutorial = manager ? dynamic_cast<TutorialLevel1*>(manager->Tutorial()) : nullptr;
    return tutorial && tutorial->IsPlaying();
}

std::optional<Vec2> TutorialTapPoint() {
    if (!TutorialIsRunning()) return std::nullopt;
    // These buttons come before the hole, so one that can be tapped wins even if the hole has
    // settled.
    for (const char* name : {"UnlockNotice/Close", "MainPanel/Continue"}) {
        if (const auto control = ControlNamed(name); control && control->CanBeTapped()) {
            return control->tapPoint;
        }
    }
    const auto& focus = *Zentha::Demo::DemoHomeTutorialsManager::Instance()->focusHole;
    if (!focus.IsSettled()) return std::nullopt;
    return focus.GetHoleTransform().ScreenArea().Centre();
}

bool FollowTutorial(Finger& finger) {
    const std::optional<Vec2> point = TutorialTapPoint();
    if (point) finger.TapAt(*point);
    return point.has_value();
}

bool WaitForTutorialStep(Finger& finger) {
    const auto asksOrHasEnded = [] { return !TutorialIsRunning() || TutorialTapPoint(); };
    finger.WaitUntil("the tutorial's next step", asksOrHasEnded, stallLimit);
    finger.Wait(readingSeconds);
    // Asked again because the tutorial may have ended during the reading pause.
    return TutorialIsRunning();
}

void FinishTutorial(Finger& finger, const std::function<void()>& atEachStep) {
    finger.WaitUntil("a tutorial to begin", TutorialIsRunning);
    for (int taps = 0; WaitForTutorialStep(finger); ++taps) {
        // Allows 40 taps; a 41st step throws, which keeps a tutorial that ignores its taps from
        // looping forever.
        if (taps == tapLimit) throw Error("The tutorial does not answer to what it asks for.");
        if (atEachStep) atEachStep();
        // Works out the point afresh, since it may have moved during the pause or the callback.
        FollowTutorial(finger);
    }
}

}  // namespace Playtest
