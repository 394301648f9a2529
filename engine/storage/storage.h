#pragma once

#include <vector>

#include "engine/base/event.h"
#include "engine/storage/storage_problem.h"

inline namespace engine {

class SaveFolder;

/// The running engine's save. It commits at the end of each frame, on backgrounding and on quit.
class Storage {
public:
    /// Claims the data folder and loads the save, as the first use of a store would. The window
    /// host calls it at start-up, to meet DataFolderInUse before the game begins.
    static void Open();

    /// Raised once for each problem, at the end of the frame in which it arose.
    static Event<const StorageProblem&>& ProblemArose();

    /// Every problem since the engine began, for a screen that comes up later.
    static const std::vector<StorageProblem>& Problems();

private:
    friend class SaveStore;

    static SaveFolder& Folder();
};

}  // namespace engine
