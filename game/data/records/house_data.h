#pragma once

#include <string>
#include <vector>

#include "game/data/identifiers.h"

/// A house's hit points and what it trains. Slot i opens at age i.
struct HouseData {
    /// The id of the centre house, which trains the miners and carries the key tower.
    static constexpr int CenterId = 1;

    int id = 0;
    int hp = 500;
    std::string houseName = "name of house";
    std::vector<UnitID> unitIDs;
    std::vector<float> trainUnitTimes;  ///< Seconds, by slot.
};
