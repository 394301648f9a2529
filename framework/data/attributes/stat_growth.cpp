/*
 * Holds the growth formula and the conversions that turn its float result into an int or a text.
 */
#include "framework/data/attributes/stat_growth.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/base/error.h"
#include "engine/base/text.h"
#include "framework/core/numbers/math_helper.h"

namespace Zentha::Pattern::Data {

using Common::MathHelper::Round;

float StatGrowth::AtLevel(int level) const {
    const auto reached = static_cast<float>(level);
    // Without the test for level 0, a stat with no unlock level would give `value` less one
    // increase there.
    if (level == 0 || unlock > reached) return 0;
    // Growth counts from the unlock level, or from level 1 if there is none. Value 10 and increase
    // 2 give 16 at level 4, or 12 with unlock 3.
    const float added = increase * (reached - (unlock > 0 ? unlock : 1));
    return value + (max > 0 ? std::min(added, max) : added);
}

int StatGrowth::AsInt(float stat) {
    const double nearest = std::nearbyint(stat);
    // Compared as doubles, which hold the int limit exactly. NaN fails the test too, and so
    // throws.
    if (std::abs(nearest) <= std::numeric_limits<int>::max()) return static_cast<int>(nearest);
    throw Error("The stat {} does not fit an int", stat);
}

std::string StatGrowth::DescribeChange(std::string_view pattern, float current, float next) {
    return Format(pattern, Round(current, 2), Round(next - current, 2));
}

}  // namespace Zentha::Pattern::Data
