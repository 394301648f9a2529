#pragma once

#include <map>

#include "game/data/identifiers.h"

/// The heroes' ranks.
struct UserHeroRankData {
    std::map<UnitID, int> heroRanks;

    /// 0 for a hero without an entry.
    int GetRank(UnitID unitID) const {
        const auto entry = heroRanks.find(unitID);
        return entry == heroRanks.end() ? 0 : entry->second;
    }
};

struct UserResource {
    int gold = 0;
};
