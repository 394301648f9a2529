#pragma once

#include <exception>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/base/color.h"
#include "engine/base/json_fwd.h"
#include "engine/base/text.h"

/// The framework's logger. It writes only while the developer settings enable logs.
namespace Zentha::Common::Debug {

/// The text of a logged value; "null" for a missing one.
template <class T>
std::string TextOf(const T& value) {
    return ToText(value);
}

template <class T>
std::string TextOf(const std::optional<T>& value) {
    return value ? ToText(*value) : "null";
}

void Log(std::string_view message);

/// In rich-text tags. The clear colour stands for yellow.
void Log(std::string_view message, Color color);
void Log(std::string_view title, std::string_view message, Color color);

void LogWarning(std::string_view message);
void LogException(const std::exception& exception);

// These three write nothing, whatever the settings say.
inline void LogError(std::string_view /*message*/) {}
inline void Assert(bool /*condition*/, std::string_view /*text*/) {}
inline void LogSerializedJson(const Json& /*object*/, Color /*color*/ = Colors::Clear) {}

/// text[1, null, 3]
template <class List>
void LogArray(const List& array, std::string_view additionalText = {}) {
    std::string items;
    for (bool first = true; const auto& item : array) {
        items.append(first ? "" : ", ").append(TextOf(item));
        first = false;
    }
    Log(std::string(additionalText) + "[" + items + "]");
}

/// message{1| 2| }, or nothing without a message.
template <class List>
void LogList(const List& list, std::string_view message) {
    if (message.empty()) return;
    std::string line = std::string(message) + "{";
    for (const auto& item : list) line += TextOf(item) + "| ";
    Log(line + "}");
}

/// text[key: value][key: value]
template <class Map>
void LogDictionary(const Map& dictionary, std::string_view additionalText = {}) {
    std::string line(additionalText);
    for (const auto& [key, value] : dictionary)
        line += "[" + TextOf(key) + ": " + TextOf(value) + "]";
    Log(line);
}

/// 0 is NOT NULL, 1 is NULL
void LogNull(std::initializer_list<const void*> objects);

/// The type's name in colour, then the JSON text. An empty record is not logged.
void LogJson(const std::type_info& type, const Json& json, Color color);

/// For any record that converts to JSON; nothing for null.
template <class T>
void LogJson(const T* object, Color color = Colors::Clear) {
    if (object) LogJson(typeid(T), *object, color);
}

// Dumps go to the folder "dumps" of the data folder. A name with a folder in it throws.

/// Appends a line, stamped with the time and the frame.
void LogToFile(std::string_view context, std::string_view fileName);

/// These two replace the file `fileName` + ".txt", whatever the settings say.
void WriteJsonObject(const Json& object, std::string_view fileName);
void WriteFile(std::string_view content, std::string_view fileName);

}  // namespace Zentha::Common::Debug
