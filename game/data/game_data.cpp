/*
 * Gives access to the running engine's GameData, keeps the playing level in the save store rather
 * than in the object, and maps unit levels to evolve stages.
 */
#include "game/data/game_data.h"

#include <algorithm>

#include "engine/base/error.h"
#include "engine/scene/engine_local.h"
#include "engine/storage/save_store.h"
#include "game/data/game_constant.h"
#include "game/data/saved_level.h"

GameData& GameData::Current() { return EngineLocal<GameData>(); }

int GameData::PlayingLevel() {
    return LoadSavedLevel(GameConstant::PLAYING_LEVEL, GameConstant::MaxLevel);
}

void GameData::SetPlayingLevel(int level) {
    SaveStore::Main().Set(GameConstant::PLAYING_LEVEL, level);
}

LevelData& GameData::PlayingLevelData() { return At(levelDataList, PlayingLevel() - 1); }

int GameData::GetEvolve(int level) const {
    // Finds the first threshold that is not below the level: with 5, 10, 15, 20, 30, level 5 is
    // stage 0 and level 6 is stage 1.
    const auto stage =
        std::ranges::find_if(evolveLevel, [level](int last) { return last >= level; });
    return stage == evolveLevel.end() ? 0 : static_cast<int>(stage - evolveLevel.begin());
}
