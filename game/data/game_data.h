#pragma once

#include <string>
#include <vector>

#include "game/data/battle_game_data.h"
#include "game/data/hard_data.h"
#include "game/data/records/house_data.h"
#include "game/data/records/land_data.h"
#include "game/data/records/level_data.h"
#include "game/data/records/quest_data.h"
#include "game/data/records/shop_data.h"
#include "game/data/records/spin_data.h"
#include "game/data/records/user_records.h"
#include "game/data/tables/data_reader.h"
#include "game/data/tables/talent_tree_data.h"
#include "game/data/user_data.h"

/// The configuration root. While the game runs, only `battleGameData` and a level's
/// `playerHeroId` are written.
class GameData {
public:
    /// The running engine's root, which `LoadGameData` fills. Its address never changes, so a
    /// component may keep a pointer to it or to any of its members.
    static GameData& Current();

    GameData() = default;
    GameData(const GameData&) = delete;
    GameData& operator=(const GameData&) = delete;

    /// The level being played, kept in the save store; always from 1 to the last level.
    static int PlayingLevel();
    static void SetPlayingLevel(int level);

    LevelData& PlayingLevelData();

    /// The evolve stage of a unit level, from 0. Past the last threshold it is 0 again.
    int GetEvolve(int level) const;

    int currency = 999;
    int gem = 888;
    float ratioSpeedAge = 1.2f;  ///< Each age multiplies the unit houses' training speed by this.
    BattleGameData battleGameData;
    std::vector<LevelData> levelDataList;  ///< Element n - 1 is level n.
    TalentTreeData talentTreeData;
    std::vector<int> limitPopulation;  ///< By age.
    std::vector<int> limitMiner;       ///< By age. A hero counts as a miner.
    std::vector<HouseData> houseDatas;
    std::vector<float> upgradeAgeTimes;  ///< Seconds, by the age being left.
    std::vector<int> upgradeAgeCosts;    ///< Battle gold, by the age being left.
    std::vector<QuestData> quests;
    std::vector<QuestData> achieves;
    ShopData shopData;
    std::vector<LandData> landDatas;
    UserHeroRankData userHeroRank;
    int playingDays = 0;
    UserData userData;
    HardData hardData;
    std::vector<int> evolveLevel;  ///< The last unit level of each evolve stage, ascending.

    std::vector<ChestData> chestDatas;
    SpinData spinData;
    DataReader dataReader;
    std::string adAppKey;  ///< Identifies the game to the ad service.
};
