#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/base/encoding.h"
#include "engine/base/error.h"
#include "engine/scene/component.h"
#include "engine/storage/config_file.h"

/// Odds and ends. The text conversions are in text_utils.h, the type scans in types/type_utils.h.
namespace Utils {

/// The address that the assets have inside an installed package.
std::string GetPackagedAssetsPath();

/// The names from the root down to the object, joined by slashes.
inline std::string GetPath(const SceneObject& object) { return object.Describe(); }

/// Copies a template under `parent`, keeping its local placement. When there is no such template it
/// logs an error that names `wanted`, and gives null.
SceneObject* CreateFromTemplate(std::string_view path, SceneObject* parent,
                                const std::type_info& wanted);

/// The same, giving the copy's `T`; null when it has none.
template <class T>
T* CreateFromTemplate(std::string_view path, SceneObject* parent = nullptr) {
    const SceneObject* copy = CreateFromTemplate(path, parent, typeid(T));
    return copy ? copy->Find<T>() : nullptr;
}

/// The record in `path` + ".json"; none when there is no such file. A bad file throws.
template <class T>
std::optional<T> LoadDataAsset(std::string_view path) {
    const std::string name = std::string(path) + ".json";
    return Resources::Exists(name) ? std::optional(LoadConfig<T>(name)) : std::nullopt;
}

/// Copies a map of shared pointers, replacing each value by its own `Clone()`. A missing one
/// throws.
template <class Map>
Map CloneDictionaryCloningValues(Map dictionary) {
    for (auto& [key, value] : dictionary) {
        if (!value) throw Error("Cannot clone a missing value");
        value = value->Clone();
    }
    return dictionary;
}

inline std::array<std::uint8_t, 16> GenerateHMACMD5(ByteView message, ByteView key) {
    return HmacMd5(key, message);
}

/// The second part of a compact token, as text. It checks no signature. Throws Error for a token
/// that is malformed, has one part only, or is encrypted.
std::string GetTokenPayLoad(std::string_view token);

/// Asks a server for a file's size, and blocks until it answers. On any failure `size` is 0.
bool GetWebFileSize(const std::string& url, int& size);

// Archives are not supported: these two find nothing in any.
inline std::string GetZipEntryString(ByteView /*archive*/, std::string_view /*entryName*/) {
    return {};
}
inline std::optional<std::vector<Bytes>> GetAllDataFilesFromZipBuffer(ByteView /*archive*/) {
    return std::nullopt;
}

}  // namespace Utils
