/*
 * Reads and writes JSON and converts its numbers with a range check. ParseJson scans the raw text
 * first, so a document beyond the limits is refused before the library builds it, and it turns the
 * library's exceptions into Error.
 */
#include "engine/base/json.h"

#include <array>
#include <cmath>
#include <utility>

#include "engine/base/error.h"

inline namespace engine {
namespace {

// An object keeps its members in order, so each new one is compared with all before it. A megabyte
// of keys would take seconds.
constexpr int MostMembers = 2000;

bool ExceedsLimits(std::string_view text) {
    // One count for each open level, with index 0 outside all brackets: level 200 still fits, and
    // the 201st is refused.
    std::array<int, DeepestJsonNesting + 1> members{};
    std::size_t depth = 0;
    bool inString = false;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        if (c == '"') {
            inString = !inString;
        } else if (inString) {
            // Skips the escaped character, so that an escaped quote does not end the string.
            if (c == '\\') ++at;
        } else if (c == ':') {
            // Outside strings a colon stands for one member. Text that misuses colons is left for
            // the parser to reject.
            if (++members[depth] > MostMembers) return true;
        } else if (c == '[' || c == '{') {
            if (++depth == members.size()) return true;
            members[depth] = 0;
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return false;
}

std::optional<std::int64_t> AsInt64(const Json& json) {
    if (json.is_number_unsigned()) {
        const auto number = json.get<std::uint64_t>();
        if (std::in_range<std::int64_t>(number)) return number;
    } else if (json.is_number_integer()) {
        // Calling `get<std::int64_t>` here would go through the serializer in json.h, which calls
        // WholeNumberIn and so would come back here without end.
        return json.get_ref<const std::int64_t&>();
    } else if (json.is_number_float() && std::abs(json.get<double>()) < 0x1p63) {
        // The bound above keeps this cast defined, and NaN fails it too. The fraction is cut
        // towards zero: 2.9 gives 2, and -2.9 gives -2.
        return static_cast<std::int64_t>(json.get<double>());
    }
    return std::nullopt;
}

}  // namespace

Json ParseJson(std::string_view text) {
    if (ExceedsLimits(text)) {
        throw Error("Malformed JSON: nested deeper than {}, or an object of more than {} members",
                    DeepestJsonNesting, MostMembers);
    }
    try {
        return Json::parse(text);
    } catch (const Json::exception& problem) {
        throw Error("Malformed JSON: {}", problem.what());
    }
}

std::string ToJsonText(const Json& json) {
    return json.dump(-1, ' ', /*ensure_ascii=*/false, Json::error_handler_t::replace);
}

std::int64_t WholeNumberIn(const Json& json, std::int64_t low, std::int64_t high) {
    const std::optional<std::int64_t> number = AsInt64(json);
    if (!number || *number < low || *number > high) {
        throw Error("Expected a whole number from {} to {}", low, high);
    }
    return *number;
}

}  // namespace engine
