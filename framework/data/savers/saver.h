#pragma once

#include <filesystem>
#include <string_view>

#include "framework/data/savers/serializer.h"

/// Writes a text or a record to a file of the caller's choosing. A failure throws Error.
namespace Saver {

/// Writes `path`/`defaultName` + `extension` as ASCII; every other character becomes "?".
void Save(const std::filesystem::path& path, std::string_view defaultName, std::string_view content,
          std::string_view extension);

/// Writes a text in the record format of `BinarySaver`.
void SaveRecord(const std::filesystem::path& path, std::string_view text);

/// Writes the object's JSON as such a record.
template <class T>
void Save(const std::filesystem::path& path, const T& object) {
    SaveRecord(path, Serializer::Serialize(object));
}

}  // namespace Saver
