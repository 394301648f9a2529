#pragma once

#include <string>
#include <string_view>

namespace Zentha::Pattern::Data {

/// The arithmetic that both forms of attribute share.
struct StatGrowth {
    float value;
    float unlock;
    float increase;
    float max;

    /// 0 at level 0 and below `unlock`; from there `value` and a capped increase for each level.
    float AtLevel(int level) const;

    /// The nearest int, an exact half going to the even one. Throws Error if no int is near.
    static int AsInt(float stat);
    static bool AsBool(float stat) { return stat >= 1; }

    /// Fills {0} with the current value and {1} with its change, both to two decimals.
    static std::string DescribeChange(std::string_view pattern, float current, float next);
};

}  // namespace Zentha::Pattern::Data
