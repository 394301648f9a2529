#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/json_fwd.h"

// A record converts to and from JSON through two functions in its own namespace:
//     void to_json(Json& json, const Record& record);
//     void from_json(const Json& json, Record& record);

inline namespace engine {

/// Reads a JSON document. Throws Error, with the line and column, if it is malformed.
Json ParseJson(std::string_view text);

/// Reads a JSON document; none if it is malformed.
std::optional<Json> TryParseJson(std::string_view text);

/// Writes JSON without white space. Bytes that are not UTF-8 become the replacement character.
std::string ToJsonText(const Json& json);

}  // namespace engine
