#pragma once

#include <filesystem>
#include <string>

#include "engine/base/error.h"

inline namespace engine {

/// Trouble with the save that the player should hear of.
struct StorageProblem {
    enum class Kind {
        Restored,     ///< The save could not be read; the last good copy is in use.
        Lost,         ///< Neither could be read; progress starts afresh.
        WriteFailed,  ///< Progress is held in memory until the disk takes it.
    };

    Kind kind;
    /// A sentence or two in the player's terms. The log has the technical reason.
    std::string message;
};

/// Another copy of the game has the data folder. The program should say so and exit.
class DataFolderInUse : public Error {
public:
    explicit DataFolderInUse(const std::filesystem::path& folder)
        : Error("The game is already running with the data folder {}. Close that copy first.",
                folder.string()) {}
};

}  // namespace engine
