/*
 * Evaluates a code-built stat by passing its fields to `StatGrowth`, on which the int, bool and
 * text forms rest.
 */
#include "framework/data/attributes/base_attribute.h"

#include "engine/base/text.h"
#include "framework/data/attributes/stat_growth.h"

namespace Zentha::Pattern::Data {

float BaseAttribute::GetValue(int level) const {
    // Filled by position, so the order must follow the members of `StatGrowth`; swapped floats
    // would still compile.
    return StatGrowth{value, static_cast<float>(unlock), increase, max}.AtLevel(level);
}

int BaseAttribute::GetIntValue(int level) const { return StatGrowth::AsInt(GetValue(level)); }

bool BaseAttribute::GetBoolValue(int level) const { return StatGrowth::AsBool(GetValue(level)); }

std::string BaseAttribute::GetDescription(int level, int nextLevel) const {
    const float current = GetValue(level);
    const float next = GetValue(nextLevel);
    // From 14 to 16 this gives "14 (+2)".
    if (next > current) return StatGrowth::DescribeChange("{0} (+{1})", current, next);
    return ToText(current);
}

}  // namespace Zentha::Pattern::Data
