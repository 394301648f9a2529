#pragma once

#include <filesystem>
#include <string>
#include <string_view>

inline namespace engine {

/// Files in the player's data folder, by relative name: "dumps/log.txt". A failure, or a name that
/// leads outside the folder, throws Error.
class DataFiles {
public:
    static std::filesystem::path PathOf(std::string_view name);
    static bool Exists(std::string_view name);
    static std::string Read(std::string_view name);

    /// Creates the file or replaces it atomically.
    static void Write(std::string_view name, std::string_view content);

    /// Does nothing if there is no such file.
    static void Remove(std::string_view name);
};

}  // namespace engine
