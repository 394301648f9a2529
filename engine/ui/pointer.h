#pragma once

#include "engine/base/math.h"
#include "engine/base/ref.h"

inline namespace engine {

class Camera;
class SceneObject;

/// One finger, or the mouse, from its press to its release. Positions are screen pixels.
struct PointerEvent {
    int finger = 0;
    Vec2 position{0};
    Vec2 movement{0};  ///< Since the last frame.
    Vec2 pressPosition{0};
    Vec3 pressWorldPosition{0};      ///< Where the press met what it hit.
    Ref<Camera> pressCamera;         ///< None on an overlay canvas.
    Ref<SceneObject> pressedObject;  ///< What was hit, before any bubbling.
};

// A component takes pointer events by also deriving from these. An event goes from the topmost
// visual under the pointer up to the first object with an enabled handler of its kind.

class PressHandler {
public:
    virtual ~PressHandler() = default;
    virtual void OnPress(const PointerEvent& /*event*/) {}

    /// Follows every press: when the finger lifts, is cancelled, or starts to drag something else.
    virtual void OnRelease(const PointerEvent& /*event*/) {}

    /// After the release, if the finger lifted over what it pressed.
    virtual void OnClick(const PointerEvent& /*event*/) {}
};

class DragHandler {
public:
    virtual ~DragHandler() = default;

    /// A finger has landed on it, and may or may not go on to drag.
    virtual void OnTouch(const PointerEvent& /*event*/) {}

    /// False passes a drag that sets out this way on to a handler further up, if one wants it.
    virtual bool WantsDrag(Vec2 /*direction*/) const { return true; }

    virtual void OnDragBegin(const PointerEvent& /*event*/) {}
    virtual void OnDrag(const PointerEvent& event) = 0;
    virtual void OnDragEnd(const PointerEvent& /*event*/) {}
};

class WheelHandler {
public:
    virtual ~WheelHandler() = default;
    virtual void OnWheel(float notches) = 0;
};

}  // namespace engine
