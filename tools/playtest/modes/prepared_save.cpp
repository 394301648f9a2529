/*
 * Writes ready-made progress straight into the user data. SaveProgressBeforeTutorial lays the base
 * of levels and stars, SaveProgress adds the remaining tutorials and the hero, and the two army
 * builders raise units on top of that.
 */
#include "tools/playtest/modes/prepared_save.h"

#include <array>

#include "game/data/game_constant.h"
#include "game/data/game_data.h"

namespace Playtest {
namespace {

// Must stay in ascending order, since SaveSeasonedPlayer takes the last entry as the highest.
constexpr std::array tutorialLevels{1, 2, 4};

}  // namespace

void SaveProgress(int level) {
    SaveProgressBeforeTutorial(level);
    for (const int tutorial : tutorialLevels) UserData::SetPassedTut(tutorial);
    UserData::SetCanUseHero(UserData::GetUnitUnlockState(UnitID::HERO_1));
}

void SaveProgressBeforeTutorial(int level) {
    for (const int tutorial : tutorialLevels) {
        if (tutorial < level) UserData::SetPassedTut(tutorial);
    }
    for (int reached = 1; reached <= level; ++reached) UserData::SetMaxUnlockedLevel(reached);
    for (int won = 1; won < level; ++won) {
        UserData::SetPassLevel(won);
        UserData::SetStarLevel(won, 3);
    }
    UserData::UnlockLevel(level);
    GameData::SetPlayingLevel(level);
}

void SaveUnit(UnitID unit, int level, int cards) {
    for (int i = UserData::GetUnitUpgradeIndex(unit); i < level; ++i) UserData::UpgradeUnit(unit);
    GameData::Current().userData.AddUnitCard(unit, cards);
}

void SaveVeteran(int level) {
    SaveProgress(level);
    for (const UnitID unit : AllUnits) SaveUnit(unit, GameConstant::MaxUnitLevel(unit));
}

void SaveSeasonedPlayer(int level) {
    if (level == 1) return;
    // Level 7 lies past the last tutorial, so all are passed. Level 4 passes those of 1 and 2 and
    // leaves its own to be played.
    level > tutorialLevels.back() ? SaveProgress(level) : SaveProgressBeforeTutorial(level);
    for (const UnitID unit : AllUnits) {
        if (!UserData::GetUnitUnlockState(unit)) continue;
        // Multiplies before the whole-number division, and the added 1 keeps even the last level
        // short of a full army. With a top of 30 and a MaxLevel of 20, level 7 would give 210 / 21
        // = 10.
        SaveUnit(unit, GameConstant::MaxUnitLevel(unit) * level / (GameConstant::MaxLevel + 1),
                 5 * level);
    }
    UserData::SetGold(300 * level);
    UserData::SetGem(20 * level);
}

}  // namespace Playtest
