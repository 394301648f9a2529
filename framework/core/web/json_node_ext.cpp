/*
 * Reads a member by turning it into text and then parsing that text, so the typed getters share
 * one rule for what counts as missing.
 */
#include "framework/core/web/json_node_ext.h"

#include <limits>
#include <optional>

#include "engine/base/json.h"
#include "engine/base/text.h"

namespace Zentha::Common::JSONNodeExt {

std::string GetString(const Json& node, std::string_view key, std::string_view defaultVal) {
    const auto member = node.find(std::string(key));
    if (member == node.end() || member->is_null() || member->is_structured()) {
        return std::string(defaultVal);
    }
    // Numbers and booleans become their JSON text, 5 as "5" and true as "true".
    return member->is_string() ? member->get<std::string>() : ToJsonText(*member);
}

bool GetBoolean(const Json& node, std::string_view key, bool defaultVal) {
    const std::string text = GetString(node, key);
    // Numbers are tried first: 0 and "0" are false, 2 is true. Text that is no number goes to the
    // bool parser.
    if (const std::optional<double> number = ParseIfValid<double>(text)) return *number != 0;
    return ParseIfValid<bool>(text).value_or(defaultVal);
}

int GetInt(const Json& node, std::string_view key, int defaultVal) {
    const std::optional<double> number = ParseIfValid<double>(GetString(node, key));
    // Checked before the cast, which is undefined outside the range of int: 3e9 gives the default,
    // 2.9 gives 2.
    const bool fits = number && *number >= std::numeric_limits<int>::min() &&
                      *number <= std::numeric_limits<int>::max();
    return fits ? static_cast<int>(*number) : defaultVal;
}

float GetFloat(const Json& node, std::string_view key, float defaultVal) {
    return ParseIfValid<float>(GetString(node, key)).value_or(defaultVal);
}

}  // namespace Zentha::Common::JSONNodeExt
