/*
 * When the pointer goes down, casts a ray from the main camera and calls OnPressed if the nearest
 * body belongs to this component's object.
 */
#include "engine/physics/pressable.h"

#include "engine/host/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"

inline namespace engine {

void Pressable::OnFrame() {
    const Camera* camera = Input::PointerWentDown() ? Camera::Main() : nullptr;
    if (!camera) return;
    const auto hit =
        Physics::CastRay(camera->RayThrough(Input::PointerPosition()), camera->farDistance,
                         LayerSet{camera->layers}, Physics::Hits::BodiesOnly);
    // Objects are compared, not colliders.
    if (hit && &hit->collider->Object() == &Object()) OnPressed();
}

}  // namespace engine
