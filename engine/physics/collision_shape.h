#pragma once

#include <optional>
#include <variant>

#include "engine/base/math.h"

inline namespace engine {

/// Everything within `radius` of a line segment. With no `reach` it is a sphere.
struct CapsuleShape {
    Vec3 centre{0};
    float radius = 0;
    Vec3 reach{0};  ///< From the centre to one end of the segment.
};

struct BoxShape {
    Vec3 centre{0};
    Vec3 halfSize{0};
    Quat rotation = NoRotation;
};

/// A solid placed in the world.
using CollisionShape = std::variant<CapsuleShape, BoxShape>;

Vec3 CentreOf(const CollisionShape& shape);

CollisionShape Shifted(CollisionShape shape, Vec3 offset);

/// The radius of the sphere about the centre that holds the whole shape.
float BoundingRadius(const CollisionShape& shape);

/// Shapes that only just meet count as touching.
bool ShapesTouch(const CollisionShape& a, const CollisionShape& b);

/// How far `mover` goes along `travel` before it touches `other`; none if it never does.
std::optional<float> TravelUntilTouch(CollisionShape mover, Vec3 travel,
                                      const CollisionShape& other);

/// The distance at which a ray enters a shape; none when it misses or starts inside.
std::optional<float> EntryDistance(const Ray& ray, const CollisionShape& shape);

}  // namespace engine
