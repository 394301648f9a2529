#include "engine/physics/collision_shape.h"

#include <algorithm>
#include <cmath>
#include <limits>

inline namespace engine {
namespace {

constexpr float Tiny = 1e-8f;
constexpr float Endless = std::numeric_limits<float>::infinity();

float LengthSquared(Vec3 v) { return glm::dot(v, v); }

/// The multiple of `reach`, in [-1, 1], that comes nearest to `point`.
float NearestAlong(Vec3 reach, Vec3 point) {
    const float lengthSquared = LengthSquared(reach);
    if (lengthSquared < Tiny) return 0;
    return std::clamp(glm::dot(point, reach) / lengthSquared, -1.0f, 1.0f);
}

/// The shortest way from the segment of `a` to that of `b`.
Vec3 Between(const CapsuleShape& a, const CapsuleShape& b) {
    const Vec3 offset = b.centre - a.centre;
    if (a.reach == Vec3(0)) return offset - b.reach * NearestAlong(b.reach, offset);

    const Vec3 normal = glm::cross(a.reach, b.reach);
    const float skew = LengthSquared(normal);
    const float crossing = skew > Tiny ? glm::dot(glm::cross(offset, b.reach), normal) / skew : 0;
    const Vec3 guess = a.reach * std::clamp(crossing, -1.0f, 1.0f);
    const Vec3 onB = offset + b.reach * NearestAlong(b.reach, guess - offset);
    return onB - a.reach * NearestAlong(a.reach, onB);
}

/// From the nearest point of a box at the origin to `point`.
Vec3 Outside(Vec3 point, Vec3 halfSize) { return point - glm::clamp(point, -halfSize, halfSize); }

Vec3 Unturned(const BoxShape& box, Vec3 v) { return glm::conjugate(box.rotation) * v; }

// A gap is positive between shapes that are apart, and never more than their distance.

float Gap(const CapsuleShape& a, const CapsuleShape& b) {
    return glm::length(Between(a, b)) - a.radius - b.radius;
}

float Gap(const CapsuleShape& capsule, const BoxShape& box) {
    const Vec3 reach = Unturned(box, capsule.reach);
    Vec3 nearest = Unturned(box, capsule.centre - box.centre);

    // The distance to a box has a single minimum along a line, so halving steps home in on it.
    for (float step = 0.5f; step > 1e-4f; step /= 2) {
        const float slope = glm::dot(Outside(nearest, box.halfSize), reach);
        if (slope == 0) break;
        nearest -= reach * std::copysign(step, slope);
    }
    return glm::length(Outside(nearest, box.halfSize)) - capsule.radius;
}

float Gap(const BoxShape& box, const CapsuleShape& capsule) { return Gap(capsule, box); }

/// The widest gap along the fifteen axes that can separate two boxes.
float Gap(const BoxShape& a, const BoxShape& b) {
    const glm::mat3 axesA = glm::mat3_cast(a.rotation);
    const glm::mat3 axesB = glm::mat3_cast(b.rotation);
    const auto along = [&](Vec3 axis) {
        if (axis == Vec3(0)) return -Endless;
        return std::abs(glm::dot(b.centre - a.centre, axis)) -
               glm::dot(glm::abs(axis * axesA), a.halfSize) -
               glm::dot(glm::abs(axis * axesB), b.halfSize);
    };

    float widest = -Endless;
    for (int i = 0; i < 3; ++i) {
        widest = std::max({widest, along(axesA[i]), along(axesB[i])});
        for (int j = 0; j < 3; ++j) {
            widest = std::max(widest, along(Normalized(glm::cross(axesA[i], axesB[j]))));
        }
    }
    return widest;
}

float GapBetween(const CollisionShape& a, const CollisionShape& b) {
    return std::visit([](const auto& x, const auto& y) { return Gap(x, y); }, a, b);
}

/// Where a point that leaves `origin` at `velocity` first comes within `radius` of zero. Measured
/// from the closest approach, which stays exact for a ray cast from far away.
float TimeToReach(Vec3 origin, Vec3 velocity, float radius) {
    const float speedSquared = LengthSquared(velocity);
    if (speedSquared < Tiny) return Endless;
    const float closest = -glm::dot(origin, velocity) / speedSquared;
    const float depth = radius * radius - LengthSquared(origin + velocity * closest);
    if (depth < 0) return Endless;
    const float entry = closest - std::sqrt(depth / speedSquared);
    return entry >= 0 ? entry : Endless;
}

float Entry(const Ray& ray, const CapsuleShape& capsule) {
    if (Gap(CapsuleShape{.centre = ray.origin}, capsule) < 0) return Endless;

    const Vec3 origin = ray.origin - capsule.centre;
    const Vec3 axis = Normalized(capsule.reach);
    const auto across = [axis](Vec3 v) { return v - axis * glm::dot(v, axis); };
    const float side = TimeToReach(across(origin), across(ray.direction), capsule.radius);
    if (side < Endless &&
        std::abs(glm::dot(origin + ray.direction * side, axis)) <= glm::length(capsule.reach)) {
        return side;
    }
    return std::min(TimeToReach(origin - capsule.reach, ray.direction, capsule.radius),
                    TimeToReach(origin + capsule.reach, ray.direction, capsule.radius));
}

float Entry(const Ray& ray, const BoxShape& box) {
    // A ray along the ground must hit a box that stands on it, whatever the rounding.
    constexpr float Skin = 1e-3f;
    constexpr float Parallel = 1e-6f;

    const Vec3 origin = Unturned(box, ray.origin - box.centre);
    const Vec3 direction = Unturned(box, ray.direction);
    float entry = -Endless;
    float exit = Endless;
    for (int i = 0; i < 3; ++i) {
        if (std::abs(direction[i]) < Parallel) {
            if (std::abs(origin[i]) > box.halfSize[i] + Skin) return Endless;
            continue;
        }
        const float farSide = std::copysign(box.halfSize[i], direction[i]);
        entry = std::max(entry, (-farSide - origin[i]) / direction[i]);
        exit = std::min(exit, (farSide - origin[i]) / direction[i]);
    }
    return entry >= 0 && entry <= exit ? entry : Endless;
}

}  // namespace

Vec3 CentreOf(const CollisionShape& shape) {
    return std::visit([](const auto& s) { return s.centre; }, shape);
}

CollisionShape Shifted(CollisionShape shape, Vec3 offset) {
    std::visit([offset](auto& s) { s.centre += offset; }, shape);
    return shape;
}

float BoundingRadius(const CollisionShape& shape) {
    if (const auto* box = std::get_if<BoxShape>(&shape)) return glm::length(box->halfSize);
    const auto& capsule = std::get<CapsuleShape>(shape);
    return capsule.radius + glm::length(capsule.reach);
}

bool ShapesTouch(const CollisionShape& a, const CollisionShape& b) { return GapBetween(a, b) <= 0; }

std::optional<float> TravelUntilTouch(CollisionShape mover, Vec3 travel,
                                      const CollisionShape& other) {
    constexpr float ShortestStep = 0.01f;
    const float length = glm::length(travel);
    const Vec3 direction = Normalized(travel);

    // A step as long as the gap cannot skip a touch, and a gap that stops shrinking never closes.
    float travelled = 0;
    float previousGap = Endless;
    while (true) {
        const float gap = GapBetween(mover, other);
        if (gap <= 0) return travelled;
        if (!(gap < previousGap) || travelled >= length) return std::nullopt;
        const float step = std::min(std::max(gap, ShortestStep), length - travelled);
        mover = Shifted(mover, direction * step);
        travelled += step;
        previousGap = gap;
    }
}

std::optional<float> EntryDistance(const Ray& ray, const CollisionShape& shape) {
    const float distance = std::visit([&](const auto& s) { return Entry(ray, s); }, shape);
    return distance < Endless ? std::optional(distance) : std::nullopt;
}

}  // namespace engine
