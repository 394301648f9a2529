#pragma once

#include <string_view>

#include "engine/base/config_reader.h"
#include "engine/storage/resources.h"

inline namespace engine {

/// Reads and checks a configuration resource ("config/store.json") into an existing value.
template <class T>
void LoadConfig(std::string_view name, T& value) {
    ConfigReader::Parse(Resources::ReadText(name), name, value);
}

template <class T>
T LoadConfig(std::string_view name) {
    T value{};
    LoadConfig(name, value);
    return value;
}

}  // namespace engine
