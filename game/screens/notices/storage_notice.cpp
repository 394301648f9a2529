/*
 * Checks the storage's problem list every frame and opens a dialog for the next entry not yet
 * shown. With two problems waiting, the second appears on a frame after the first is dismissed,
 * since nothing advances while the dialog is open.
 */
#include "game/screens/notices/storage_notice.h"

#include <string_view>
#include <utility>

#include "engine/storage/storage.h"

namespace {

std::string_view TitleFor(StorageProblem::Kind kind) {
    switch (kind) {
        case StorageProblem::Kind::Restored: return "SAVE RESTORED";
        case StorageProblem::Kind::Lost: return "SAVE DAMAGED";
        case StorageProblem::Kind::WriteFailed: return "CANNOT SAVE";
    }
    return {};
}

}  // namespace

void StorageNotice::OnFrame() {
    if (isOpen || problemsShown == Storage::Problems().size()) return;
    const StorageProblem& problem = Storage::Problems()[problemsShown++];
    title->SetText(TitleFor(problem.kind));
    message->SetText(problem.message);
    SetOpen(true);
}

void StorageNotice::SetOpen(bool open) {
    // Holds and releases of the clock must pair up. Dismissing a closed notice, as OnDestroy may
    // do, stops here and releases nothing.
    if (std::exchange(isOpen, open) == open) return;
    open ? Clock::Hold() : Clock::Release();
    if (dialog) dialog->SetActive(open);
}
