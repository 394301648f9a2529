#pragma once

#include <map>

#include "game/data/user_data.h"

/// Everything that a reward can add to.
struct Holdings {
    int gold = UserData::Gold();
    int gems = UserData::Gem();
    std::map<UnitID, int> cards = SavedCards();

    /// The saved cards of the units from `first` to `last`.
    int CardsOf(UnitID first, UnitID last) const {
        int total = 0;
        for (const auto& [unit, count] : cards) total += unit >= first && unit <= last ? count : 0;
        return total;
    }

    bool operator==(const Holdings&) const = default;

private:
    static std::map<UnitID, int> SavedCards() {
        std::map<UnitID, int> saved;
        for (const UnitID unit : AllUnits) saved[unit] = UserData::GetUnitCard(unit);
        return saved;
    }
};
