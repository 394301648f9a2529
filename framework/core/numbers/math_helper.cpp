/*
 * Decimal rounding by scaling, and a unit direction from an angle in degrees.
 */
#include "framework/core/numbers/math_helper.h"

#include <cmath>

namespace Zentha::Common::MathHelper {

float Round(float value, int decimals) {
    const float scale = std::pow(10.0f, static_cast<float>(decimals));
    // 0.125 to 2 decimals scales to 12.5, rounds to 12 and gives 0.12.
    return std::nearbyint(value * scale) / scale;
}

Vec3 DirOfYAngle(float angleInDegrees) {
    const float radians = glm::radians(angleInDegrees);
    return {std::sin(radians), 0, std::cos(radians)};
}

}  // namespace Zentha::Common::MathHelper
