/*
 * Sums up the save in numbers that can be compared, printed and named. Read gathers them from the
 * user data, the open purchases and the chest stock. NameOfChange takes two such readings and
 * tells what happened between them.
 */
#include "tools/playtest/modes/faults/holdings.h"

#include <fmt/format.h>

#include "engine/base/error.h"
#include "engine/services/local_store.h"
#include "game/data/game_utilities.h"
#include "game/data/user_data.h"
#include "game/screens/shop/chest_stock.h"

namespace Playtest {

Holdings Holdings::Read() {
    Holdings held{.gold = UserData::Gold(),
                  .gems = UserData::Gem(),
                  .highestLevel = UserData::MaxUnlockedLevel()};
    for (const UnitID unit : AllUnits) {
        held.cards[UnitIndex(unit)] = UserData::GetUnitCard(unit);
        held.levels[UnitIndex(unit)] = UserData::GetUnitUpgradeIndex(unit);
    }
    for (const StorePurchase& purchase : LocalStore::OpenPurchases()) {
        ++At(held.owed, GameUtilities::ParseEnum<IAPItemID>(purchase.productId));
    }
    for (const auto& [item, name] : NamesOf(IAPItemID{})) {
        // Set, not added: a chest counts as 0 or 1, whatever the loop above has counted for it.
        if (IsChestId(item)) At(held.owed, item) = ChestStock::Has(item);
    }
    // Level 7 goes to stars[6]. Levels beyond the highest keep 0, and the highest may not exceed
    // MaxLevel, the size of the array.
    for (int level = 1; level <= held.highestLevel; ++level) {
        held.stars[level - 1] = UserData::GetLand(level).rate;
        held.tutorialsPassed += UserData::HasPassTut(level);
    }
    return held;
}

std::string Holdings::Describe() const {
    return fmt::format(
        "gold {}, gems {}, cards {}, levels {}, owed {}, level {}, stars {}, tutorials {}", gold,
        gems, fmt::join(cards, " "), fmt::join(levels, " "), fmt::join(owed, ""), highestLevel,
        fmt::join(stars, ""), tutorialsPassed);
}

// The first difference found gives the name, so the order matters: a chest that goes from 1 to 0
// is "chest opened", even if cards and gold changed with it. Equal holdings come out as "prize",
// so callers must know that something changed.
std::string_view NameOfChange(const Holdings& before, const Holdings& after) {
    for (const auto& [item, name] : NamesOf(IAPItemID{})) {
        const int added = At(after.owed, item) - At(before.owed, item);
        if (added > 0) return IsChestId(item) ? "chest bought" : "pack paid for";
        if (added < 0) return IsChestId(item) ? "chest opened" : "pack credited";
    }
    if (after.highestLevel != before.highestLevel || after.stars != before.stars) {
        return "level cleared";
    }
    for (const UnitID unit : AllUnits) {
        if (after.levels[UnitIndex(unit)] == before.levels[UnitIndex(unit)]) continue;
        if (IsHeroId(unit)) return "hero raised";
        return after.gold == before.gold ? "unit evolved" : "unit raised";
    }
    return after.tutorialsPassed != before.tutorialsPassed ? "tutorial passed" : "prize";
}

}  // namespace Playtest
