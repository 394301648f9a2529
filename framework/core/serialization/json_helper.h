#pragma once

#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/base/json.h"
#include "engine/base/type_name.h"
#include "framework/core/diagnostics/debug.h"

/// Lists as bare JSON arrays. An element is a number, a text, or a record that converts to JSON.
namespace Zentha::Common::JsonHelper {

/// Without white space: [3,5,8]
template <class T>
std::string ListToJson(const std::vector<T>& list) {
    return ToJsonText(Json(list));
}

/// None unless the text is an array of `T`. It never throws.
template <class T>
std::optional<std::vector<T>> GetJsonList(std::string_view text) {
    try {
        return ParseJson(text).get<std::vector<T>>();
    } catch (const std::exception& failure) {
        Debug::LogError("Cannot read a list of " + FullTypeName(typeid(T)) + ": " + failure.what());
        return std::nullopt;
    }
}

template <class T>
std::string ArrayToJson(const std::vector<T>& array) {
    return ListToJson(array);
}

template <class T>
std::optional<std::vector<T>> GetJsonArray(std::string_view text) {
    return GetJsonList<T>(text);
}

}  // namespace Zentha::Common::JsonHelper
