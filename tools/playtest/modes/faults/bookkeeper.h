#pragma once

#include <optional>
#include <string_view>

#include "engine/base/ref.h"
#include "game/data/tables/csv_reader.h"
#include "tools/playtest/modes/faults/holdings.h"

class GameManager;

namespace Playtest {

/// Holds every frame's change to the save against the game's price lists. A frame is one commit, so
/// while the books balance there is no moment at which a kill parts a payment from its goods.
class Bookkeeper {
public:
    /// The game's data must be loaded.
    Bookkeeper();

    /// Call it after every frame. Gives the name of the change, if there was one. Throws Error for
    /// a debt, for goods without their payment or the reverse, and for a prize given twice.
    std::optional<std::string_view> Check();

private:
    /// Amounts that have changed hands. A chest picks its cards' units at random.
    struct Balance {
        bool operator==(const Balance&) const = default;
        int& CardsOf(UnitID unit) { return IsHeroId(unit) ? heroCards : soldierCards; }

        int gold = 0;
        int gems = 0;
        int soldierCards = 0;
        int heroCards = 0;
    };

    /// What is left of the change once every purchase, chest and upgrade in it is accounted for.
    Balance Unexplained(const Holdings& now) const;
    void AccountForItem(IAPItemID item, int added, Balance& rest) const;
    void AccountForLevel(UnitID unit, int from, Balance& rest) const;
    bool AcceptPrize(const Balance& prize);

    Holdings held = Holdings::Read();
    CSVReader::Table goldPrices;
    CSVReader::Table cardPrices;

    Ref<GameManager> paidBattle;
    /// What a video may still add to that battle's prize.
    int bonusOnOffer = 0;
};

}  // namespace Playtest
