#pragma once

#include <string>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace Zentha::Common::MathExtension {

/// 1, -1 or 0; also 0 for what is not a number.
constexpr int Sign(int x) { return (x > 0) - (x < 0); }
constexpr float Sign(float x) { return static_cast<float>((x > 0) - (x < 0)); }

/// `MathHelper::Round` of each component.
Vec3 Round(Vec3 vector, int decimals);

/// The lowest `bits` bits, with a blank before each of the last three bytes.
std::string ToBinary(int value, int bits);

/// Adds whole turns until the angle is not negative; 360 and more stay. Minus infinity gives 0.
float ToPositiveAngle(float angle);
Vec3 ToPositiveAngle(Vec3 angles);

inline float DistanceTo(Vec3 root, Vec3 target) { return Distance(root, target); }
inline float DistanceTo(const SceneObject& root, Vec3 target) {
    return Distance(root.Position(), target);
}
inline float DistanceTo(const SceneObject& root, const Component& target) {
    return Distance(root.Position(), target.Position());
}

/// Whether each component differs by less than a millionth of its size.
bool Approximately(Vec3 value, Vec3 refValue);

}  // namespace Zentha::Common::MathExtension
