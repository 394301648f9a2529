#pragma once

#include <algorithm>
#include <cmath>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

inline namespace engine {

// y is up, z forward and x right. Angles are in degrees. glm leaves a value without an
// initialiser undefined, so write `Vec3 position{0};`.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

namespace Axis {
inline constexpr Vec3 Right{1, 0, 0};
inline constexpr Vec3 Up{0, 1, 0};
inline constexpr Vec3 Forward{0, 0, 1};
}  // namespace Axis

inline constexpr Quat NoRotation{1, 0, 0, 0};

/// Turns about z, then x, then y.
Quat FromEuler(Vec3 degrees);

/// The inverse of `FromEuler`, each angle in [0, 360).
Vec3 ToEuler(Quat rotation);

/// The rotation whose forward axis is `forward`; no rotation for a zero vector.
Quat Facing(Vec3 forward, Vec3 up = Axis::Up);

/// The unit vector along `v`, or zero when `v` is too short to have a direction.
template <glm::length_t N>
glm::vec<N, float> Normalized(glm::vec<N, float> v) {
    const float length = glm::length(v);
    return length > 1e-5f ? v / length : glm::vec<N, float>(0);
}

inline float Distance(Vec3 a, Vec3 b) { return glm::distance(a, b); }
inline float DistanceSquared(Vec3 a, Vec3 b) { return glm::dot(a - b, a - b); }
inline float ClampToUnit(float value) { return std::clamp(value, 0.0f, 1.0f); }

/// Not clamped: a `t` outside [0, 1] overshoots.
template <class T>
T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

/// Where `value` lies between the two ends, in [0, 1]; 0 when they are equal.
inline float Fraction(float from, float to, float value) {
    return from == to ? 0 : ClampToUnit((value - from) / (to - from));
}

/// One step of at most `maxStep` that never passes the target.
template <class T>
T StepTowards(T from, T to, float maxStep) {
    const float distance = glm::length(to - from);
    return distance <= maxStep || distance == 0 ? to : from + (to - from) * (maxStep / distance);
}

struct Ray {
    Vec3 origin{0};
    Vec3 direction = Axis::Forward;  ///< Of unit length.

    Vec3 PointAt(float distance) const { return origin + direction * distance; }
};

/// An upright area of a plane, such as the screen; y points up.
struct Area {
    Vec2 min{0};
    Vec2 max{0};

    Vec2 Size() const { return max - min; }
    Vec2 Centre() const { return (min + max) / 2.0f; }
    bool Contains(Vec2 p) const {
        return p.x >= min.x && p.y >= min.y && p.x < max.x && p.y < max.y;
    }
    bool operator==(const Area&) const = default;
};

/// A box aligned with the axes.
struct Box {
    Vec3 min{0};
    Vec3 max{0};

    Vec3 Size() const { return max - min; }
    Vec3 Centre() const { return (min + max) / 2.0f; }
};

}  // namespace engine
