/*
 * Helpers for rounding, bit text, angles and tolerant comparison; the vector forms work on each
 * component separately.
 */
#include "framework/core/numbers/math_extension.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "framework/core/numbers/math_helper.h"

namespace Zentha::Common::MathExtension {

Vec3 Round(Vec3 vector, int decimals) {
    return {MathHelper::Round(vector.x, decimals), MathHelper::Round(vector.y, decimals),
            MathHelper::Round(vector.z, decimals)};
}

std::string ToBinary(int value, int bits) {
    std::string text;
    for (int left = bits; left > 0; --left) {
        if (left == 24 || left == 16 || left == 8) text += ' ';
        // The unsigned cast keeps the sign bit from being smeared by the shift. The remainder
        // keeps the shift below 32, so asking for more bits repeats the pattern.
        text += (static_cast<std::uint32_t>(value) >> (left - 1) % 32 & 1) != 0 ? '1' : '0';
    }
    return text;
}

float ToPositiveAngle(float angle) {
    if (angle >= 0 || std::isnan(angle)) return angle;
    const float rest = std::fmod(angle, 360.0f);
    // -450 leaves -90 and gives 270. A whole turn such as -720 leaves minus zero, which becomes
    // plain 0.
    return rest < 0 ? rest + 360 : 0;
}

Vec3 ToPositiveAngle(Vec3 angles) {
    return {ToPositiveAngle(angles.x), ToPositiveAngle(angles.y), ToPositiveAngle(angles.z)};
}

bool Approximately(Vec3 value, Vec3 refValue) {
    // The tiny floor lets two zeros pass the strict comparison below, where a purely relative
    // tolerance would be 0.
    const Vec3 tolerance = glm::max(1e-6f * glm::max(glm::abs(value), glm::abs(refValue)),
                                    8 * std::numeric_limits<float>::denorm_min());
    return glm::all(glm::lessThan(glm::abs(refValue - value), tolerance));
}

}  // namespace Zentha::Common::MathExtension
