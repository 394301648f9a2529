/*
 * Turns taps, drags, keys and waits into input for a headless host and runs the frames that let
 * the game see them. Every frame goes through `Step`, which refuses to run in the background,
 * throws when new failures were logged and then calls `afterFrame`. Taps by name or object look
 * the control up first and press its `tapPoint`, so a partly covered control can still be hit.
 */
#include "tools/playtest/driver/finger.h"

#include <chrono>
#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "engine/base/error.h"
#include "engine/render/camera.h"
#include "engine/scene/clock.h"
#include "engine/ui/interface.h"
#include "engine/ui/visual.h"

namespace Playtest {
namespace {

std::string WhyNotTappable(const std::optional<VisibleControl>& control) {
    if (!control) return "it is not on screen";
    if (!control->usable) return "it is disabled";
    const auto hit = Interface::TopHitAt(control->area.Centre());
    return hit ? "it is covered by " + hit->visual->Object().Describe() : "it takes no presses";
}

}  // namespace

void Finger::Wait(double seconds) {
    if (inBackground) {
        const std::chrono::duration<double> away(seconds);
        // No frame runs here; only the calendar moves, rounded to whole milliseconds.
        Clock::SetCalendar(Clock::Calendar() + std::chrono::round<std::chrono::milliseconds>(away));
        return;
    }
    for (int frames = FramesIn(seconds); frames > 0; --frames) Step();
}

void Finger::WaitUntil(std::string_view what, const std::function<bool()>& done, double limit) {
    // Progress that never changes turns the stall limit into a plain time limit.
    WaitUntil(what, done, [] { return 0.0; }, limit);
}

void Finger::WaitUntil(std::string_view what, const std::function<bool()>& done,
                       const std::function<double()>& progress, double stallLimit) {
    double reached = progress();
    double reachedAt = Clock::RealNow();
    // Checked before the clock, so a condition that already holds returns without a frame.
    while (!done()) {
        if (Clock::RealNow() - reachedAt >= stallLimit) {
            throw Error("No progress in {} s of waiting for {}.", stallLimit, what);
        }
        Step();
        const double now = progress();
        // Any change restarts the limit, downwards as well as upwards.
        if (std::exchange(reached, now) != now) reachedAt = Clock::RealNow();
    }
}

bool Finger::CanTap(std::string_view name) const {
    const auto control = ControlNamed(name);
    return control && control->CanBeTapped();
}

bool Finger::CanTap(SceneObject& object) const {
    const auto control = ControlOn(object);
    return control && control->CanBeTapped();
}

void Finger::TapWhenReady(std::string_view name, double limit) {
    const double deadline = Clock::RealNow() + limit;
    std::optional<VisibleControl> control = ControlNamed(name);
    while (Clock::RealNow() < deadline) {
        Step();
        // Compares the control in two successive frames. At 200x100 pixels its diagonal is about
        // 224, so it counts as still up to 112 pixels a second.
        const auto before = std::exchange(control, ControlNamed(name));
        if (!before || !control || !control->CanBeTapped()) continue;
        // Half a control a second: a button that bobs or pulses counts as still.
        const float speed =
            glm::distance(before->area.Centre(), control->area.Centre()) / Clock::RealDelta();
        if (speed <= glm::length(control->area.Size()) / 2) break;
    }
    // Also reached at the deadline: a control that cannot be tapped then throws with its reason,
    // while one still moving is tapped where it was last seen.
    TapControl(control, name);
}

void Finger::TapAt(Vec2 point) {
    Press(point);
    Lift();
}

void Finger::TapInWorld(Vec3 point) {
    const Camera* camera = Camera::Main();
    if (!camera) throw Error("No camera shows the world.");
    TapAt(camera->ToScreen(point));
}

void Finger::Drag(Vec2 from, Vec2 to, double seconds) {
    Press(from);
    MoveTo(to, seconds);
    Lift();
}

void Finger::Press(Vec2 point) {
    position = point;
    InputFeed::Press(point);
    Step();
}

void Finger::MoveTo(Vec2 point, double seconds) {
    const Vec2 from = std::exchange(position, point);
    // At least one frame, so a move of no duration still arrives; the last frame lands exactly on
    // `point`.
    const int frames = std::max(FramesIn(seconds), 1);
    for (int frame = 1; frame <= frames; ++frame) {
        InputFeed::Move(glm::mix(from, point, static_cast<double>(frame) / frames));
        Step();
    }
}

void Finger::Lift() {
    InputFeed::Lift(position);
    Step();
}

void Finger::TapKey(Key key) {
    InputFeed::PressKey(key);
    // Press and lift fall in separate frames, so the game sees the key held for one.
    Step();
    InputFeed::LiftKey(key);
    Step();
}

void Finger::Type(std::string_view text) {
    InputFeed::Type(text);
    Step();
}

void Finger::Background() {
    inBackground = true;
    host.SetInBackground(true);
}

void Finger::Foreground() {
    inBackground = false;
    host.SetInBackground(false);
    Step();
}

void Finger::Shot(const std::filesystem::path& file) { host.Screenshot().WritePng(file); }

void Finger::Step() {
    if (inBackground) throw Error("The game is in the background.");
    host.Step();
    const int failures = Log::FailureCount();
    // The exchange comes first, so the count is kept up even when failures are not thrown, and
    // each is reported once.
    if (std::exchange(failuresSeen, failures) != failures && stopsAtFailures) {
        throw Error("The frame loop caught a failure in frame {}, at {:.2f} s.", Clock::Frame(),
                    Clock::RealNow());
    }
    if (afterFrame) afterFrame();
}

int Finger::FramesIn(double seconds) const {
    // Rounds up, but forgives a tiny excess: 30.00001 frames become 30, while 30.5 become 31.
    return static_cast<int>(std::ceil(seconds / host.FrameSeconds() - 1e-4));
}

void Finger::TapControl(const std::optional<VisibleControl>& control, std::string_view name) {
    if (!control || !control->CanBeTapped()) {
        throw Error("Cannot tap {}: {}.", name, WhyNotTappable(control));
    }
    TapAt(*control->tapPoint);
}

}  // namespace Playtest
