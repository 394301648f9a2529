/*
 * Receives presses and drags over an area on behalf of a joystick. A press shows and places the
 * joystick, and the drag calls then go to it unchanged, so the thumb's movement and the reports
 * remain its own work.
 */
#pragma once

#include "engine/ui/canvas.h"
#include "framework/ui/widgets/joystick.h"

namespace Zentha::Components {

/// Brings its joystick to wherever a finger lands on it, and passes the drag on.
class JoystickArea : public Component, public PressHandler, public DragHandler {
public:
    // The mode of its root decides how an event becomes a position, so it must be set before the
    // first press.
    Ref<Canvas> canvas;
    // The handlers use it without a check, so it must be set before input arrives.
    Ref<Joystick> joystick;
    // When false, ShowJoystick does nothing and the joystick keeps its visibility.
    bool autoHideJoystick = true;

    void SetCanvas(Canvas& value) { canvas = value; }

    void OnPress(const PointerEvent& event) override;
    void OnRelease(const PointerEvent& event) override;
    void OnDragBegin(const PointerEvent& event) override { joystick->OnDragBegin(event); }
    void OnDrag(const PointerEvent& event) override { joystick->OnDrag(event); }
    void OnDragEnd(const PointerEvent& event) override { joystick->OnDragEnd(event); }

private:
    void OnStart() override { ShowJoystick(false); }

    void ShowJoystick(bool shown);
    void PlaceJoystick(const PointerEvent& event);
};

}  // namespace Zentha::Components
