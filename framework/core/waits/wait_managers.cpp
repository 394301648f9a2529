/*
 * Advances countdowns and polls conditions through the list's walk, whose callback returns true to
 * drop a wait.
 */
#include "framework/core/waits/wait_managers.h"

#include <algorithm>

#include "engine/scene/clock.h"
#include "framework/core/extensions/misc_extension.h"

namespace Zentha::Common {

void CountdownEventsManager::Step() {
    // From the resume to the start of this frame, whose own time comes on top, so that time in the
    // background counts once.
    const double frameStart = Clock::RealNow() - Clock::RealDeltaUncapped();
    // Resumed at 100.0, now 100.5 with a frame of 0.2: the frame began at 100.3, so the gap is 0.3
    // and unscaled countdowns gain 0.5. A resume within this frame gives a gap of 0.
    const float gap =
        timeBeforePause > 0 ? static_cast<float>(std::max(frameStart - timeBeforePause, 0.0)) : 0;
    // Zero means that no resume is pending, so a gap counts in one step only.
    timeBeforePause = 0;

    Walk([gap](WaitUtil::CountdownEvent& countdown) {
        countdown.AddElapsedTime(countdown.unscaledTime ? gap + Clock::RealDeltaUncapped()
                                                        : Clock::Delta());
        const bool isBroken = countdown.breakCondition && countdown.breakCondition();
        if (!isBroken) {
            if (!countdown.IsTimeOut()) return false;
            MiscExtension::Raise(countdown.doSomething, countdown.Elapsed() - countdown.waitTime);
        }
        // Read after the callback, which may switch it off. The overshoot is not carried over: 1.2
        // of 1 second restarts at 0.
        if (countdown.autoRestart) countdown.Restart();
        return !countdown.autoRestart;
    });
}

void CountdownEventsManager::OnPause(bool paused) {
    if (!paused) timeBeforePause = Clock::RealNow();
}

void ConditionEventsManager::Step() {
    Walk([](WaitUtil::ConditionEvent& wait) {
        const bool isOver = !wait.triggerCondition || wait.triggerCondition();
        MiscExtension::Raise(isOver ? wait.onTrigger : wait.onUpdate);
        return isOver;
    });
}

}  // namespace Zentha::Common
