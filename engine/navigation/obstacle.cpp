/*
 * Projects a collider's box or capsule onto the ground plane as a convex outline, and keeps the
 * obstacle listed with the navigation world while it is enabled.
 */
#include "engine/navigation/obstacle.h"

#include <variant>

#include "engine/navigation/navigation_world.h"
#include "engine/physics/collider.h"
#include "engine/scene/engine_local.h"

inline namespace engine {
namespace {

Footprint OutlineOf(const BoxShape& box) {
    Footprint outline;
    for (const Vec2 corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1)}) {
        // The lifted corner has height 0, so it is the box's middle plane that is projected.
        outline.push_back(OnGround(box.centre + box.rotation * (Lifted(corner) * box.halfSize)));
    }
    return outline;
}

Footprint OutlineOf(const CapsuleShape& capsule) {
    constexpr int Sides = 16;
    Footprint outline;
    for (int side = 0; side < Sides; ++side) {
        const Vec3 outward =
            FromEuler({0, 360.0f * static_cast<float>(side) / Sides, 0}) * Axis::Forward;
        // A leaning capsule has a sideways reach, so each of the 16 directions, 22.5 degrees
        // apart, starts from the end that lies further that way.
        const Vec3 end = glm::dot(outward, capsule.reach) < 0 ? -capsule.reach : capsule.reach;
        outline.push_back(OnGround(capsule.centre + end + outward * capsule.radius));
    }
    return outline;
}

}  // namespace

Footprint Obstacle::Outline() const {
    return std::visit([](const auto& shape) { return OutlineOf(shape); },
                      Object().Get<Collider>().Shape());
}

void Obstacle::OnEnable() { EngineLocal<NavigationWorld>().Add(*this); }
void Obstacle::OnDisable() { EngineLocal<NavigationWorld>().Remove(*this); }

}  // namespace engine
