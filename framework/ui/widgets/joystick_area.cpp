/*
 * Moves the joystick to the pointer on press and again on release, and with auto-hide shows it
 * just for the time between.
 */
#include "framework/ui/widgets/joystick_area.h"

namespace Zentha::Components {

void JoystickArea::OnPress(const PointerEvent& event) {
    ShowJoystick(true);
    PlaceJoystick(event);
}

void JoystickArea::OnRelease(const PointerEvent& event) {
    PlaceJoystick(event);
    ShowJoystick(false);
}

void JoystickArea::ShowJoystick(bool shown) {
    if (autoHideJoystick) joystick->Object().SetActive(shown);
}

void JoystickArea::PlaceJoystick(const PointerEvent& event) {
    // The overlay takes the screen position as it is, a canvas before a camera needs the world
    // position of the press, and in a world canvas the joystick stays put.
    switch (canvas->Root().mode) {
        case CanvasMode::Overlay: return joystick->Object().SetPosition({event.position, 0});
        case CanvasMode::BeforeCamera:
            return joystick->Object().SetPosition(event.pressWorldPosition);
        case CanvasMode::World: return;
    }
}

}  // namespace Zentha::Components
