#pragma once

#include <optional>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/layers.h"

inline namespace engine {

/// Questions to all running colliders, triggers included, where they are at this moment.
namespace Physics {

enum class Hits { Everything, BodiesOnly };

/// The nearest hit. A collider that the ray starts inside is not hit.
std::optional<RayHit> CastRay(const Ray& ray, float maxDistance, LayerSet layers = LayerSet::All(),
                              Hits hits = Hits::Everything);

/// Those that touch a sphere, in a repeatable order.
std::vector<Collider*> CollidersWithin(Vec3 centre, float radius,
                                       LayerSet layers = LayerSet::All());

}  // namespace Physics

}  // namespace engine
