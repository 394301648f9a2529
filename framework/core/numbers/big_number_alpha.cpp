/*
 * Normalises a value and its power of ten on construction, trading factors of ten between them
 * until the value fits the readable range.
 */
#include "framework/core/numbers/big_number_alpha.h"

#include <cmath>
#include <limits>

namespace Zentha::Common {
namespace {

constexpr float LargestReadable = 999'999'999'999.0f;

}  // namespace

BigNumberAlpha::BigNumberAlpha(float value, int power) : readableValue(value) {
    if (value == 0 || !std::isfinite(value)) return;

    // For example, 5e12 with power 0 becomes 5e11 with power 1.
    for (; std::abs(value) > LargestReadable && power < std::numeric_limits<int>::max(); ++power) {
        value /= 10;
    }
    // Spends the power on a small value: 5 with power 3 becomes 5000 with power 0.
    for (; std::abs(value) < LargestReadable / 10 && power > 0; --power) value *= 10;

    readableValue = power < 0 ? static_cast<float>(value * std::pow(10.0, power)) : value;
    if (readableValue == 0) return;
    pow = power < 0 ? 0 : power;
    valueLength = static_cast<int>(std::floor(std::log10(std::abs(double{readableValue})))) + 1;
}

}  // namespace Zentha::Common
