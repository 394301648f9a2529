/*
 * Calls OnColliderPressed in the frame the pointer goes down, if the main camera's ray through it
 * hits this object's own collider within the far distance and no interface lies there.
 */
#include "engine/ui/pressable_collider.h"

#include "engine/host/input.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/ui/interface.h"

inline namespace engine {

void PressableCollider::OnFrame() {
    if (!Input::PointerWentDown()) return;
    const Camera* camera = Camera::Main();
    auto* collider = Object().Find<Collider>();
    if (!camera || !collider || !collider->IsRunning() || Interface::IsUnderPointer()) return;
    if (collider->CastRay(camera->RayThrough(Input::PointerPosition()), camera->farDistance)) {
        OnColliderPressed();
    }
}

}  // namespace engine
