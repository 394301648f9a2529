/*
 * Finds a record by level number and edits it in place. Unlocking keeps the stars, while rating
 * overwrites them, even with fewer.
 */
#include "game/data/records/land_data.h"

#include <algorithm>

void LandDataManager::Unlock(int levelID) {
    const auto land = std::ranges::find(*landDatas, levelID, &LandData::id);
    if (land != landDatas->end()) land->state = LandState::UNLOCKED;
}

void LandDataManager::RateLevel(int levelID, int stars) {
    const auto land = std::ranges::find(*landDatas, levelID, &LandData::id);
    if (land != landDatas->end()) *land = {levelID, LandState::CLEAR, stars};
}
