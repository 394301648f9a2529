#include "tools/playtest/modes/prepared_save.h"

#include "game/data/game_data.h"

namespace Playtest {

void SaveProgress(int level) {
    for (const int tutorial : {1, 2, 4}) UserData::SetPassedTut(tutorial);
    for (int reached = 1; reached <= level; ++reached) UserData::SetMaxUnlockedLevel(reached);
    for (int won = 1; won < level; ++won) {
        UserData::SetPassLevel(won);
        UserData::SetStarLevel(won, 3);
    }
    UserData::UnlockLevel(level);
    UserData::SetCanUseHero(UserData::GetUnitUnlockState(UnitID::HERO_1));
    GameData::SetPlayingLevel(level);
}

}  // namespace Playtest
