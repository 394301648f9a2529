/*
 * Looks up text resources by folder and bare name, trying the known extensions in turn, and lists
 * the bare names under a folder. Both work from one table of extensions.
 */
#include "framework/core/assets/loader.h"

#include <algorithm>
#include <array>
#include <filesystem>

#include "engine/base/error.h"
#include "engine/storage/resources.h"

namespace {

// The order sets the priority: where both store.txt and store.json exist, the .txt one is read.
constexpr auto TextExtensions = std::to_array<std::string_view>({".txt", ".json", ".csv"});

}  // namespace

std::string Loader::LoadTexAsset(std::string_view folderPath, std::string_view fileName) {
    for (const std::string_view extension : TextExtensions) {
        const std::string name = fmt::format("{}/{}{}", folderPath, fileName, extension);
        if (Resources::Exists(name)) return Resources::ReadText(name);
    }
    throw Error("There is no text resource {}/{}", folderPath, fileName);
}

std::vector<std::string> Loader::GetAllFileNameFrom(std::string_view folderName) {
    std::vector<std::string> names;
    for (const std::filesystem::path path : Resources::List(folderName)) {
        // The match is exact, so ".TXT" is passed over, while a.txt and a.json give "a" twice.
        if (std::ranges::count(TextExtensions, path.extension().string()) > 0) {
            names.push_back(path.stem().string());
        }
    }
    return names;
}
