#pragma once

#include <filesystem>
#include <string>
#include <string_view>

inline namespace engine {

/// A file's whole content. Throws Error, naming the file and the reason.
std::string ReadFile(const std::filesystem::path& path);

/// Creates or replaces a file, and any missing folder above it. A reader, or the next launch after
/// a crash, finds the old content or the new and never a mixture. Throws Error.
void ReplaceFile(const std::filesystem::path& path, std::string_view content);

/// Adds to the end of a file, creating it and its folder when missing. Throws Error.
void AppendToFile(const std::filesystem::path& path, std::string_view content);

/// `folder / name`. Throws Error if the name is empty, absolute, or climbs out with "..".
std::filesystem::path PathInside(const std::filesystem::path& folder, std::string_view name);

}  // namespace engine
