/*
 * Turns a drag into a deflection: the thumb follows the pointer, is held within the radius, and
 * its offset becomes the position. OnFixedStep reports that position until OnDragEnd clears it, so
 * a finger held still keeps reporting.
 */
#include "framework/ui/widgets/joystick.h"

#include "engine/render/camera.h"
#include "framework/core/extensions/misc_extension.h"

namespace Zentha::Components {

using Common::MiscExtension::Raise;

void Joystick::OnDragBegin(const PointerEvent&) { Raise(onDragBegin); }

void Joystick::OnDrag(const PointerEvent& event) {
    if (const auto point = Rect().WorldPointAt(event.position, event.pressCamera.Get())) {
        thumb->SetPosition(*point);
    }
    Vec3 offset = thumb->LocalPosition();
    // With a radius of 50, an offset of (60, 80) has length 100 and is cut to (30, 40), which
    // gives a position of (0.6, 0.8).
    if (const float length = glm::length(offset); length > radius) offset *= radius / length;
    thumb->SetLocalPosition(offset);

    // Full strength for every radius above 2.
    const float strength = radius == 2 ? 0 : ClampToUnit((1 - radius) / (2 - radius));
    position = radius > 0 ? Vec2(offset) / radius * strength : Vec2(0);
}

void Joystick::OnDragEnd(const PointerEvent&) {
    position = Vec2(0);
    thumb->SetPosition(Position());
    Raise(onDragEnd);
}

void Joystick::OnFixedStep() {
    // The length is compared squared: a deflection below 0.00001 counts as rest.
    if (glm::dot(position, position) >= 1e-10f) Raise(onDrag, Vec3(position, 0));
}

}  // namespace Zentha::Components
