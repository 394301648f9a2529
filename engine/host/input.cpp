/*
 * Collects input reports as they arrive and turns them into a steady state for each frame.
 * InputFeed queues touches and keys, BeginFrame applies them in the input phase, and Input reads
 * the result. A report that would hide an earlier change in the same frame waits for the next one,
 * together with all reports behind it, so quick taps are not lost and the order is kept.
 */
#include "engine/host/input.h"

#include <algorithm>
#include <bitset>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/engine.h"

inline namespace engine {
namespace {

struct Report {
    enum Kind { Press, Move, Lift, PressKey, LiftKey, CancelAll } kind;
    int id = 0;
    Vec2 position{0};
};

// Relies on the order of TouchStage, where the stages from Up onwards are final.
bool IsLifted(const Touch& touch) { return touch.stage >= TouchStage::Up; }

struct InputState {
    std::vector<Report> reports;
    std::vector<Touch> touches;
    // Key values index these sets unchecked, so they must stay below 256.
    std::bitset<256> keysDown, keysChanged;
    Vec2 pointer{0};
    // The next values gather between frames and are swapped in by BeginFrame.
    float wheel = 0, nextWheel = 0;
    std::string typed, nextTyped;

    InputState() {
        Engine::Current().During(Phase::Input, [this] { BeginFrame(); });
    }

    void BeginFrame() {
        // A lifted or cancelled touch has been visible for one frame by now.
        std::erase_if(touches, IsLifted);
        // Rebuilding the touch also drops the movement of the last frame.
        for (Touch& touch : touches) touch = {touch.finger, TouchStage::Held, touch.position};
        keysChanged.reset();
        wheel = std::exchange(nextWheel, 0);
        typed = std::exchange(nextTyped, {});

        auto report = reports.begin();
        while (report != reports.end() && Apply(*report)) ++report;
        reports.erase(reports.begin(), report);
        // With no touches left, the pointer stays where it was last.
        if (!touches.empty()) pointer = touches.front().position;
    }

    /// False when the report has to wait for the next frame.
    bool Apply(const Report& report) {
        switch (report.kind) {
            case Report::PressKey:
            case Report::LiftKey: return ApplyKey(report);
            case Report::CancelAll:
                for (Touch& touch : touches) touch.stage = TouchStage::Cancelled;
                // The change flags stay as they are, since KeyWentDown also requires the key to be
                // down.
                keysDown.reset();
                return true;
            default: return ApplyTouch(report);
        }
    }

    bool ApplyKey(const Report& report) {
        const auto key = static_cast<std::size_t>(report.id);
        const bool down = report.kind == Report::PressKey;
        // A key changes at most once per frame. If press and lift arrive together, the lift waits,
        // so the key is seen down for a frame.
        if (keysChanged[key]) return false;
        // A repeated press of a key that is already down is no change and does not count as a new
        // press.
        keysChanged[key] = keysDown[key] != down;
        keysDown[key] = down;
        return true;
    }

    bool ApplyTouch(const Report& report) {
        const auto touch = std::ranges::find(touches, report.id, &Touch::finger);
        if (touch == touches.end()) {
            // Only a press starts a touch. A move with no touch, such as a hovering mouse, just
            // places the pointer.
            if (report.kind == Report::Press)
                touches.push_back({report.id, TouchStage::Down, report.position});
            pointer = report.position;
            return true;
        }
        // A new touch shows as Down for a full frame. When press, move and lift arrive together,
        // the press applies in the first frame, the move and lift in the second, and the touch is
        // gone in the third.
        if (touch->stage != TouchStage::Held) return false;
        // Several moves in one frame add up, and a lift adds its own last stretch.
        touch->movement += report.position - std::exchange(touch->position, report.position);
        if (report.kind == Report::Lift) touch->stage = TouchStage::Up;
        return true;
    }
};

InputState& State() { return EngineLocal<InputState>(); }
const Touch* FirstTouch() { return State().touches.empty() ? nullptr : &State().touches.front(); }
void Queue(Report report) { State().reports.push_back(report); }

}  // namespace

std::span<const Touch> Input::Touches() { return State().touches; }
bool Input::PointerWentDown() { return FirstTouch() && FirstTouch()->stage == TouchStage::Down; }
bool Input::PointerWentUp() { return FirstTouch() && FirstTouch()->stage == TouchStage::Up; }
Vec2 Input::PointerPosition() { return State().pointer; }
float Input::Wheel() { return State().wheel; }
bool Input::KeyIsDown(Key key) { return State().keysDown[static_cast<std::size_t>(key)]; }
bool Input::KeyWentDown(Key key) {
    return KeyIsDown(key) && State().keysChanged[static_cast<std::size_t>(key)];
}
bool Input::ClaimKeyPress(Key key) {
    if (!KeyWentDown(key)) return false;
    // Later callers in this frame no longer see the press, though the key still reads as down.
    State().keysChanged.reset(static_cast<std::size_t>(key));
    return true;
}
std::string_view Input::TypedText() { return State().typed; }

void InputFeed::Press(Vec2 position, int finger) { Queue({Report::Press, finger, position}); }
void InputFeed::Move(Vec2 position, int finger) { Queue({Report::Move, finger, position}); }
void InputFeed::Lift(Vec2 position, int finger) { Queue({Report::Lift, finger, position}); }
// Wheel turns and typed text skip the queue: they add up and never wait behind a held report.
void InputFeed::Turn(float notches) { State().nextWheel += notches; }
void InputFeed::PressKey(Key key) { Queue({Report::PressKey, static_cast<int>(key)}); }
void InputFeed::LiftKey(Key key) { Queue({Report::LiftKey, static_cast<int>(key)}); }
void InputFeed::Type(std::string_view text) { State().nextTyped += text; }
void InputFeed::CancelAll() { Queue({Report::CancelAll}); }

}  // namespace engine
