#pragma once

#include <span>
#include <string_view>

#include "engine/base/math.h"

inline namespace engine {

/// Letters and digits are their lower-case characters: `Key{'a'}`. Escape is the back key.
enum class Key : unsigned char { Backspace = 8, Enter = 13, Back = 27, Space = 32 };

enum class TouchStage { Down, Held, Up, Cancelled };

/// A finger on the screen. The mouse's main button is finger 0.
struct Touch {
    int finger = 0;
    TouchStage stage = TouchStage::Down;
    Vec2 position{0};  ///< In screen pixels from the bottom left.
    Vec2 movement{0};  ///< Since the last frame.
};

/// This frame's input. Nothing new arrives while the frame runs.
namespace Input {

/// Oldest first. A finger is listed up to and including the frame in which it lifts.
std::span<const Touch> Touches();

/// These follow the first touch.
bool PointerWentDown();
bool PointerWentUp();
Vec2 PointerPosition();

/// Notches of the mouse wheel; positive is away from the user.
float Wheel();

bool KeyWentDown(Key key);
bool KeyIsDown(Key key);

/// Like `KeyWentDown`, but whoever asks later in the frame does not see the press.
bool ClaimKeyPress(Key key);

/// What was typed, in UTF-8.
std::string_view TypedText();

}  // namespace Input

/// What a host reports. It shows from the next frame on, and a finger or key changes state at most
/// once a frame, so that even the quickest tap is seen going down and coming up.
namespace InputFeed {

void Press(Vec2 position, int finger = 0);
void Move(Vec2 position, int finger = 0);
void Lift(Vec2 position, int finger = 0);
void Turn(float notches);
void PressKey(Key key);
void LiftKey(Key key);
void Type(std::string_view text);

/// Cancels every touch and lifts every key, as when the window loses focus.
void CancelAll();

}  // namespace InputFeed

}  // namespace engine
