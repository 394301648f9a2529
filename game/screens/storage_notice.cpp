/*
 * Walks through the save's problems by index without end, so each is shown once and those that
 * arrive meanwhile wait their turn.
 */
#include "game/screens/storage_notice.h"

#include <cstddef>

#include "engine/storage/storage.h"
#include "engine/ui/label.h"

Routine StorageNotice::ShowProblems() {
    for (std::size_t next = 0;; ++next) {
        banner->SetActive(false);
        co_await Until([next] { return next < Storage::Problems().size(); });
        message->SetText(Storage::Problems()[next].message);
        banner->SetActive(true);
        co_await RealSeconds(secondsShown);
    }
}
