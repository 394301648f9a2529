#pragma once

#include <filesystem>
#include <string_view>

inline namespace engine {

/// Where the user's desktop keeps that program's data: under $XDG_DATA_HOME or ~/.local/share.
/// For a user without a home, it is a hidden folder in the working one.
std::filesystem::path UserDataFolder(std::string_view program);

}  // namespace engine
