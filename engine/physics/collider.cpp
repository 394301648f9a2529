/*
 * Puts a collider's fields into world space each time its shape is asked for, and lists the
 * collider with the collision world while it is enabled.
 */
#include "engine/physics/collider.h"

#include <algorithm>

#include "engine/physics/collision_world.h"
#include "engine/scene/engine_local.h"

inline namespace engine {

std::optional<RayHit> Collider::CastRay(const Ray& ray, float maxDistance) {
    const auto distance = EntryDistance(ray, Shape());
    if (!distance || *distance > maxDistance) return std::nullopt;
    return RayHit{this, ray.PointAt(*distance), *distance};
}

void Collider::OnEnable() { EngineLocal<CollisionWorld>().Add(*this); }
void Collider::OnDisable() { EngineLocal<CollisionWorld>().Remove(*this); }

CollisionShape SphereCollider::Shape() const {
    // A mirrored object has a negative scale, which must not give a negative radius.
    const Vec3 scale = glm::abs(Object().WorldScale());
    return CapsuleShape{Object().ToWorld(centre), radius * std::max({scale.x, scale.y, scale.z})};
}

CollisionShape CapsuleCollider::Shape() const {
    const Vec3 scale = glm::abs(Object().WorldScale());
    const float worldRadius = radius * std::max(scale.x, scale.z);
    // The height includes the caps: 2 with a radius of 0.5 at scale 1 leaves 2 / 2 - 0.5 = 0.5. A
    // capsule no taller than its caps gets 0 and becomes a sphere.
    const float reach = std::max(height * scale.y / 2 - worldRadius, 0.0f);
    return CapsuleShape{Object().ToWorld(centre), worldRadius, Object().Up() * reach};
}

CollisionShape BoxCollider::Shape() const {
    return BoxShape{Object().ToWorld(centre), glm::abs(size * Object().WorldScale()) / 2.0f,
                    Object().Rotation()};
}

}  // namespace engine
