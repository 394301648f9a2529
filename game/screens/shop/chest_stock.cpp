/*
 * Keeps each bought chest as a flag in the save, under the chest's name, and turns its slots into
 * rewards. Open clears the flag and then calls Grant for each slot in order. The returned prizes
 * also name the units drawn, which the slots alone do not tell.
 */
#include "game/screens/shop/chest_stock.h"

#include "engine/base/random.h"
#include "engine/storage/save_store.h"
#include "game/data/game_data.h"

namespace ChestStock {
namespace {

// Draws from a range of numbers, so the units from `first` to `last` must follow each other
// without gaps. The + 1 lets `last` itself be drawn.
UnitID AnyUnit(UnitID first, UnitID last) {
    return static_cast<UnitID>(
        Random::Game().Int(static_cast<int>(first), static_cast<int>(last) + 1));
}

ChestPrize Grant(const ChestSlotData& slot) {
    UserData& player = GameData::Current().userData;
    UnitID unit = UnitID::NONE;
    switch (slot.rewardType) {
        case RewardType::GOLD: player.AddGold(slot.value); break;
        case RewardType::GEM: player.AddGem(slot.value); break;
        case RewardType::SOLDIER_SEGMENT: unit = AnyUnit(UnitID::MELEE_1, UnitID::ARCHER_4); break;
        case RewardType::HERO_SEGMENT: unit = AnyUnit(UnitID::HERO_1, UnitID::HERO_2); break;
    }
    if (unit != UnitID::NONE) player.AddUnitCard(unit, slot.value);
    return {slot, unit};
}

}  // namespace

bool Has(IAPItemID chest) { return SaveStore::Main().Get(NameOf(chest), false); }
// A flag and not a count: adding a chest twice still leaves one.
void Add(IAPItemID chest) { SaveStore::Main().Set(NameOf(chest), true); }

std::vector<ChestPrize> Open(const ChestData& chest) {
    if (!Has(chest.id)) return {};
    SaveStore::Main().Set(NameOf(chest.id), false);
    std::vector<ChestPrize> prizes;
    prizes.reserve(chest.slotList.size());
    for (const ChestSlotData& slot : chest.slotList) prizes.push_back(Grant(slot));
    return prizes;
}

}  // namespace ChestStock
