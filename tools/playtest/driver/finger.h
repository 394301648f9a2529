#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>

#include "engine/base/log.h"
#include "engine/host/headless_host.h"
#include "engine/host/input.h"
#include "engine/scene/component.h"
#include "tools/playtest/driver/screen_reader.h"

namespace Playtest {

/// Plays whatever a headless host runs, through its input alone, so it can press only what a player
/// could. Points are pixels from the bottom left, and times are real seconds. Whatever cannot be
/// done throws Error, saying why.
class Finger {
public:
    explicit Finger(HeadlessHost& host) : host(host) {}

    /// Whether a failure that the frame loop catches is thrown on from here.
    bool stopsAtFailures = true;

    /// Runs after every frame, and may throw.
    std::function<void()> afterFrame;

    // Waiting.

    void Wait(double seconds);

    /// `what` completes "waiting for ..." in the message, should the time run out.
    void WaitUntil(std::string_view what, const std::function<bool()>& done, double limit = 30);

    /// Waits for as long as it takes, unless `progress` stays the same for `stallLimit`.
    void WaitUntil(std::string_view what, const std::function<bool()>& done,
                   const std::function<double()>& progress, double stallLimit);

    // Controls, named as for `ControlNamed`.

    bool CanTap(std::string_view name) const;
    bool CanTap(SceneObject& object) const;
    bool CanTap(const Component& control) const { return CanTap(control.Object()); }

    /// Fails if the control is not on screen, is covered or is disabled.
    void Tap(std::string_view name) { TapControl(ControlNamed(name), name); }
    void Tap(SceneObject& object) { TapControl(ControlOn(object), object.Name()); }
    void Tap(const Component& control) { Tap(control.Object()); }

    /// First waits until the control can be tapped and has stopped moving.
    void TapWhenReady(std::string_view name, double limit = 30);

    // Points.

    /// Takes two frames.
    void TapAt(Vec2 point);

    /// Taps where the main camera shows a point of the world.
    void TapInWorld(Vec3 point);

    /// Lifts while still moving, so a quick drag flings.
    void Drag(Vec2 from, Vec2 to, double seconds = 0.3);

    /// The parts of a gesture. Each takes at least a frame.
    void Press(Vec2 point);
    void MoveTo(Vec2 point, double seconds = 0);
    void Lift();

    // Keys and the app's life.

    void Back() { TapKey(Key::Back); }
    void TapKey(Key key);
    void Type(std::string_view text);

    /// No frames run in the background: only waiting is possible, and it moves the calendar.
    void Background();
    void Foreground();

    void Shot(const std::filesystem::path& file);

private:
    void Step();
    int FramesIn(double seconds) const;
    void TapControl(const std::optional<VisibleControl>& control, std::string_view name);

    HeadlessHost& host;
    Vec2 position{0};
    int failuresSeen = Log::FailureCount();
    bool inBackground = false;
};

}  // namespace Playtest

using Playtest::Finger;
