/*
 * Plays the game with random input until a time runs out, an Error is thrown or nothing can be
 * tapped for too long. Act reads the controls afresh, then rolls for one gesture and hands it to
 * the Finger. The gestures put themselves in a short history before they run, so the one that
 * fails is in it too. Repeat adds that history to an Error on its way out.
 */
#include "tools/playtest/driver/monkey.h"

#include <fmt/format.h>

#include "engine/base/error.h"
#include "engine/host/screen.h"
#include "tools/playtest/driver/finger.h"

namespace Playtest {
namespace {

constexpr double stallLimit = 60;
constexpr std::size_t gesturesRemembered = 16;

}  // namespace

void Monkey::Act() {
    LookAround();
    ++gestures;
    // Int leaves out its upper bound, so the roll is 0 to 99: 68 in 100 go to a control, 16 to any
    // point, 10 to a drag, 4 to back, 2 to leaving. With no controls the first share falls to the
    // second, which makes 84.
    const int roll = random.Int(0, 100);
    if (roll < 68 && !controls.empty()) {
        const VisibleControl& control = controls[random.Int(0, static_cast<int>(controls.size()))];
        ++controlsTapped[control.name];
        Tap(*control.tapPoint, control.object->Describe());
    } else if (roll < 84) {
        Tap(AnyPoint(), "the screen");
    } else if (roll < 94) {
        Drag();
    } else if (roll < 98) {
        Note("back");
        finger.Back();
    } else {
        LeaveAndReturn();
    }
    // Mostly hasty, to catch pages in mid-transition; now and then patient.
    finger.Wait(random.Float(0, random.Unit() < 0.1f ? 4.0f : 0.4f));
}

void Monkey::Repeat(double seconds, const std::function<void()>& turn) {
    try {
        // The time is checked between turns, so the last turn may run past the end, and zero
        // seconds play none.
        for (const double end = Clock::RealNow() + seconds; Clock::RealNow() < end;) turn();
    } catch (const Error& failure) {
        throw Error("{} The last gestures:\n{}", failure.what(), fmt::join(history, "\n"));
    }
}

void Monkey::Note(const std::string& gesture) {
    history.push_back(fmt::format("{:9.2f} s  {}", Clock::RealNow(), gesture));
    if (history.size() > gesturesRemembered) history.pop_front();
}

void Monkey::LookAround() {
    controls = VisibleControls();
    // Act dereferences tapPoint unchecked, which holds because controls without one are dropped
    // here.
    std::erase_if(controls, [](const VisibleControl& c) { return !c.CanBeTapped(); });
    if (!controls.empty()) lastSawControl = Clock::RealNow();
}

Vec2 Monkey::AnyPoint() { return Vec2{random.Unit(), random.Unit()} * Screen::Size(); }

void Monkey::Tap(Vec2 point, const std::string& target) {
    const bool twice = random.Unit() < 0.15f;
    // Heights are noted from the top, as scripts take them: y 300 on a screen 1000 high reads 700.
    Note(fmt::format("{} {} at {:.0f} {:.0f}", twice ? "double-tap" : "tap", target, point.x,
                     Screen::Size().y - point.y));
    finger.TapAt(point);
    if (twice) finger.TapAt(point);
}

void Monkey::Drag() {
    const Vec2 from = AnyPoint();
    const Vec2 to = AnyPoint();
    Note(fmt::format("drag {:.0f} {:.0f} {:.0f} {:.0f}", from.x, Screen::Size().y - from.y, to.x,
                     Screen::Size().y - to.y));
    finger.Drag(from, to, random.Float(0.05f, 0.6f));
}

void Monkey::LeaveAndReturn() {
    Note("background and foreground");
    finger.Background();
    finger.Wait(random.Float(0, 600));
    finger.Foreground();
}

int PlayAtRandom(Finger& finger, double seconds, std::uint64_t seed) {
    Monkey monkey(finger, seed);
    monkey.Repeat(seconds, [&] {
        monkey.Act();
        // The count starts when the monkey is made, so a game that opens without controls gets the
        // same 60 s.
        if (monkey.SecondsWithoutControls() > stallLimit) {
            throw Error("No control could be tapped for {} s.", stallLimit);
        }
    });
    return monkey.Gestures();
}

}  // namespace Playtest
