#pragma once

#include <string>
#include <string_view>

#include "engine/base/error.h"
#include "engine/base/json.h"

/// One record to and from JSON text.
namespace Serializer {

template <class T>
std::string Serialize(const T& object) {
    return ToJsonText(Json(object));
}

/// Throws Error if the text is malformed or is no `T`.
template <class T>
T Deserialize(std::string_view text) {
    try {
        return ParseJson(text).get<T>();
    } catch (const Json::exception& problem) {
        throw Error("The JSON does not fit the record: {}", problem.what());
    }
}

}  // namespace Serializer
