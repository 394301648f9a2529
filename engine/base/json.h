#pragma once

#include <concepts>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "engine/base/json_fwd.h"

// A record converts to and from JSON through two functions in its own namespace:
//     void to_json(Json& json, const Record& record);
//     void from_json(const Json& json, Record& record);

inline namespace engine {

/// Copying a document recurses, so one nested without limit could exhaust the stack.
constexpr int DeepestJsonNesting = 200;

/// Reads a JSON document. Throws Error, with the line and column, if it is malformed; also
/// if it nests too deeply or has an object of more than 2,000 members.
Json ParseJson(std::string_view text);

/// Writes JSON without white space. Bytes that are not UTF-8 become the replacement character.
std::string ToJsonText(const Json& json);

/// A number without its fraction. Throws Error for anything else, and for one outside the range.
std::int64_t WholeNumberIn(const Json& json, std::int64_t low, std::int64_t high);

}  // namespace engine

/// The library would cast any number to the integer asked for, whether or not it fits.
template <std::signed_integral T>
struct nlohmann::adl_serializer<T> {
    template <class Document>
    static void to_json(Document& json, T value) {
        nlohmann::to_json(json, value);
    }

    static void from_json(const Json& json, T& value) {
        using Limits = std::numeric_limits<T>;
        value = static_cast<T>(WholeNumberIn(json, Limits::min(), Limits::max()));
    }
};
