#pragma once

#include <array>
#include <string>
#include <string_view>

#include "game/data/game_constant.h"
#include "game/data/identifiers.h"

namespace Playtest {

/// Everything of worth in the save. Plain numbers, so that one process can hand it to another.
struct Holdings {
    using ByUnit = std::array<int, AllUnits.size()>;
    using ByItem = std::array<int, static_cast<int>(IAPItemID::CHEST_3) + 1>;

    static Holdings Read();

    bool operator==(const Holdings&) const = default;
    std::string Describe() const;

    int gold = 0;
    int gems = 0;
    ByUnit cards{};
    ByUnit levels{};
    /// The packs paid for but not yet credited, and the chests bought but not yet opened.
    ByItem owed{};
    int highestLevel = 0;
    std::array<int, GameConstant::MaxLevel> stars{};
    int tutorialsPassed = 0;
};

/// What a player would call that change, such as "chest opened".
std::string_view NameOfChange(const Holdings& before, const Holdings& after);

}  // namespace Playtest
