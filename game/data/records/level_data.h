#pragma once

#include <vector>

#include "game/data/identifiers.h"
#include "game/data/records/action_data.h"

/// One of the computer's units and the level it fights at.
struct IDValuePair {
    UnitID id = UnitID::NONE;
    int index = 1;
};

/// The set-up of one level.
struct LevelData {
    bool isTutorial = false;
    /// The battle preparation replaces it with the chosen hero once heroes may be used.
    UnitID playerHeroId = UnitID::HERO_1;
    UnitID npcHeroId = UnitID::HERO_1;
    int maxPopulation = 100;
    int beginPlayerCitizen = 3;  ///< Starting miners.
    int beginNPCCitizen = 3;
    int beginPlayerGold = 2000;
    int beginNpcGold = 2000;
    int playerStartAge = 0;
    int npcStartAge = 0;
    float battleTime = 300;
    float rushTime = 60;  ///< Seconds left when training speeds up.
    int maxAge = 3;       ///< The highest age that either team may reach.
    std::vector<IDValuePair> npcBattleUnitData;
    /// The battle seconds after which the computer buys each next age.
    std::vector<float> upgradeTimeLine{15, 9999, 4};
    std::vector<ActionData> actionTimeLine;
};
