/*
 * Converts between quaternions and Euler angles, and builds a rotation from a direction. Matrix
 * elements are indexed as glm stores them, column first.
 */
#include "engine/base/math.h"

inline namespace engine {

Quat FromEuler(Vec3 degrees) {
    const Vec3 angles = glm::radians(degrees);
    return glm::angleAxis(angles.y, Axis::Up) * glm::angleAxis(angles.x, Axis::Right) *
           glm::angleAxis(angles.z, Axis::Forward);
}

Vec3 ToEuler(Quat rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    // Element [2][1] is minus the sine of the x angle. Rounding can push it just past 1, where
    // asin would give NaN.
    const float sinPitch = std::clamp(-m[2][1], -1.0f, 1.0f);
    Vec3 angles{std::asin(sinPitch), std::atan2(m[2][0], m[2][2]), std::atan2(m[0][1], m[1][1])};
    // Looking straight up or down, yaw and roll turn about one axis: yaw takes it all.
    if (std::abs(sinPitch) > 0.999999f) angles = {angles.x, std::atan2(-m[0][2], m[0][0]), 0};
    // Brings -90 to 270 and leaves 90 as it is.
    return glm::mod(glm::degrees(angles) + 360.0f, 360.0f);
}

Quat Facing(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3(0)) return NoRotation;
    Vec3 x = Normalized(glm::cross(up, z));
    // When `up` is parallel to z the cross product vanishes, and a substitute right axis is
    // needed.
    if (x == Vec3(0)) x = std::abs(z.x) < 0.9f ? Normalized(Axis::Right - z * z.x) : Axis::Forward;
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

}  // namespace engine
