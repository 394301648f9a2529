/*
 * Ties one save folder to the running engine and commits it in the frame loop's Commit phase. The
 * static calls all go through the same engine-local OpenSave, whose folder is ready before its
 * constructor hooks up the commit and the pause event. After each commit, the problems not yet
 * announced are raised as events.
 */
#include "engine/storage/storage.h"

#include <utility>

#include "engine/scene/engine.h"
#include "engine/storage/save_folder.h"

inline namespace engine {
namespace {

/// Ties a save folder to the engine's life.
class OpenSave {
public:
    OpenSave() {
        Engine& running = Engine::Current();
        running.During(Phase::Commit, [this] { Commit(); });
        running.pauseChanged.Add([this](bool paused) { mayBeLastCommit = paused; });
    }

    OpenSave(const OpenSave&) = delete;
    OpenSave& operator=(const OpenSave&) = delete;
    ~OpenSave() { folder.Flush(); }

    SaveFolder folder{Engine::Current().Settings().dataFolder};
    Event<const StorageProblem&> problemArose;

private:
    // A pause makes the next commit a full flush. The exchange clears the flag, so later frames
    // commit in the ordinary way, and a resume before the commit clears it too.
    void Commit() {
        if (std::exchange(mayBeLastCommit, false)) {
            folder.Flush();
        } else {
            folder.Commit();
        }
        // Starting from 0, this also announces problems from loading. The size is read again each
        // round, so a problem added by a handler is raised in the same pass.
        while (announced < folder.Problems().size()) {
            problemArose.Raise(folder.Problems()[announced++]);
        }
    }

    bool mayBeLastCommit = false;
    std::size_t announced = 0;
};

}  // namespace

void Storage::Open() { Folder(); }

Event<const StorageProblem&>& Storage::ProblemArose() {
    return EngineLocal<OpenSave>().problemArose;
}

const std::vector<StorageProblem>& Storage::Problems() { return Folder().Problems(); }

SaveFolder& Storage::Folder() { return EngineLocal<OpenSave>().folder; }

}  // namespace engine
