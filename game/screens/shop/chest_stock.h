#pragma once

#include <vector>

#include "game/data/records/shop_data.h"

/// One reward that a chest has given.
struct ChestPrize {
    ChestSlotData slot;
    UnitID unit = UnitID::NONE;  ///< Whose cards they are, if it is cards.
};

/// The chests that the player has bought and not yet opened, kept in the save.
namespace ChestStock {

bool Has(IAPItemID chest);
void Add(IAPItemID chest);

/// Uses the chest up and grants all of its slots. Both reach the save together, so however the
/// game ends the player has either the chest or its rewards. Gives nothing without the chest.
std::vector<ChestPrize> Open(const ChestData& chest);

}  // namespace ChestStock
