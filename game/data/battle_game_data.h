#pragma once

#include <vector>

#include "game/data/identifiers.h"
#include "game/data/tables/upgrade_data.h"

class UserData;
struct LevelData;
struct TalentTreeData;

/// The unit rows of the coming battle, carried from the menu into the battle scene. The rows
/// belong to the unit tables; an entry is null where there is no such unit.
struct BattleGameData {
    /// The miner, the eight soldiers and the chosen hero, each at its saved level.
    void SetPlayerUnitData(const UserData& userData, const TalentTreeData& talentTreeData);

    /// The units that the level lists, in its order.
    void SetEnemyUnitData(const LevelData& levelData, const TalentTreeData& talentTreeData);

    /// The team's first row of that unit, or null.
    const BaseUpgradeData* GetUnitData(UnitID unitID, TeamID teamID) const;

    /// Replaces the team's first row of that unit; does nothing when it has none.
    void SetUnitData(UnitID unitID, TeamID teamID, const BaseUpgradeData* gameUnitData);

    std::vector<const BaseUpgradeData*> playerUnitDatas;
    std::vector<const BaseUpgradeData*> enemyUnitDatas;
};
