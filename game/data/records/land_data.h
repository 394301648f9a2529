#pragma once

#include <vector>

#include "game/data/identifiers.h"

/// A level's record on the world map.
struct LandData {
    int id = 0;  ///< The level number.
    LandState state = LandState::LOCKED;
    int rate = 0;  ///< Stars earned.

    /// A new player's record of that level: only the first is open.
    static LandData Unplayed(int level) {
        return {level, level == 1 ? LandState::UNLOCKED : LandState::LOCKED, 0};
    }

    bool operator==(const LandData&) const = default;
};

/// Edits a list of land records that outlives it. An unknown level changes nothing.
class LandDataManager {
public:
    explicit LandDataManager(std::vector<LandData>& landDatas) : landDatas(&landDatas) {}

    void Unlock(int levelID);
    void RateLevel(int levelID, int stars);

private:
    std::vector<LandData>* landDatas;
};
