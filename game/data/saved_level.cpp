/*
 * Reads a level from the save store and brings it into range.
 */
#include "game/data/saved_level.h"

#include <algorithm>
#include <functional>
#include <set>
#include <string>

#include <fmt/format.h>

#include "engine/base/log.h"
#include "engine/scene/engine_local.h"
#include "engine/storage/save_store.h"

namespace {

struct ReportedKeys : std::set<std::string, std::less<>> {};

}  // namespace

int LoadSavedLevel(std::string_view key, int highest) {
    const int saved = SaveStore::Main().Get(key, 1);
    // `highest` must be at least 1, since `std::clamp` needs ordered bounds.
    const int level = std::clamp(saved, 1, highest);
    // `emplace` yields true only for a key not yet in the set, which limits the warning to one per
    // key.
    if (level != saved && EngineLocal<ReportedKeys>().emplace(key).second) {
        Log::Warning(fmt::format("The saved {} is {}, outside 1 to {}; using {}.", key, saved,
                                 highest, level));
    }
    return level;
}
