/*
 * Tries the environment's folders in turn; PathIn makes an unset variable an empty path, which
 * fails both tests.
 */
#include "engine/storage/user_folder.h"

#include <cstdlib>
#include <string>

inline namespace engine {
namespace {

std::filesystem::path PathIn(const char* variable) {
    const char* value = std::getenv(variable);
    return value ? value : "";
}

}  // namespace

std::filesystem::path UserDataFolder(std::string_view program) {
    // A relative value is passed over, as the XDG specification asks.
    if (const auto data = PathIn("XDG_DATA_HOME"); data.is_absolute()) return data / program;
    if (const auto home = PathIn("HOME"); !home.empty()) return home / ".local/share" / program;
    // The program "game" gets ".game".
    return "." + std::string(program);
}

}  // namespace engine
