/*
 * Answers ray and sphere queries by testing every running collider on the wanted layers, one by
 * one, straight from the collision world's slots.
 */
#include "engine/physics/physics.h"

#include <ranges>

#include "engine/physics/collision_world.h"
#include "engine/scene/engine_local.h"

inline namespace engine {
namespace {

// The view is lazy and reads the world's own list, so no collider may be added or removed while a
// caller loops over it. Null slots are dropped before the layer is read.
auto CollidersOn(LayerSet layers) {
    return EngineLocal<CollisionWorld>().Slots() | std::views::filter([layers](Collider* collider) {
               return collider && layers.Has(collider->Object().Layer());
           });
}

}  // namespace

std::optional<RayHit> Physics::CastRay(const Ray& ray, float maxDistance, LayerSet layers,
                                       Hits hits) {
    std::optional<RayHit> nearest;
    for (Collider* collider : CollidersOn(layers)) {
        if (hits == Hits::BodiesOnly && collider->role != ColliderRole::Body) continue;
        const auto hit = collider->CastRay(ray, maxDistance);
        // At equal distances the collider in the lower slot stays.
        if (hit && (!nearest || hit->distance < nearest->distance)) nearest = hit;
    }
    return nearest;
}

std::vector<Collider*> Physics::CollidersWithin(Vec3 centre, float radius, LayerSet layers) {
    std::vector<Collider*> found;
    for (Collider* collider : CollidersOn(layers)) {
        if (ShapesTouch(CapsuleShape{centre, radius}, collider->Shape())) found.push_back(collider);
    }
    return found;
}

}  // namespace engine
