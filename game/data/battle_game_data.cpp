/*
 * Gathers the upgrade rows that each side fights with, one list per side, filled from the player's
 * progress or from the level. Lookups and replacements then work on those lists by unit. They hold
 * plain pointers, so the rows must outlive their use here.
 */
#include "game/data/battle_game_data.h"

#include <algorithm>

#include "game/data/records/level_data.h"
#include "game/data/tables/talent_tree_data.h"
#include "game/data/user_data.h"

namespace {

template <class Rows>
auto FindRow(Rows& rows, UnitID unit) {
    // Null entries are skipped, and the first match wins if a unit is listed twice.
    return std::ranges::find_if(rows, [unit](auto* row) { return row && row->unitId == unit; });
}

}  // namespace

void BattleGameData::SetPlayerUnitData(const UserData& userData,
                                       const TalentTreeData& talentTreeData) {
    const auto add = [&](UnitID unit) {
        const int level = userData.GetUnitUpgradeIndex(unit);
        playerUnitDatas.push_back(talentTreeData.GetUpgradeData(unit, level));
    };
    playerUnitDatas.clear();
    for (const UnitID unit : UserData::unitUpgradeIndexes) {
        // Heroes are left out of the loop because only the selected one fights; it is added last.
        if (!IsHeroId(unit)) add(unit);
    }
    add(userData.SelectedHeroId());
}

void BattleGameData::SetEnemyUnitData(const LevelData& levelData,
                                      const TalentTreeData& talentTreeData) {
    enemyUnitDatas.clear();
    for (const auto [unit, level] : levelData.npcBattleUnitData) {
        enemyUnitDatas.push_back(talentTreeData.GetUpgradeData(unit, level));
    }
}

const BaseUpgradeData* BattleGameData::GetUnitData(UnitID unitID, TeamID teamID) const {
    const auto& rows = teamID == TeamID::ENEMY ? enemyUnitDatas : playerUnitDatas;
    const auto row = FindRow(rows, unitID);
    return row == rows.end() ? nullptr : *row;
}

void BattleGameData::SetUnitData(UnitID unitID, TeamID teamID,
                                 const BaseUpgradeData* gameUnitData) {
    auto& rows = teamID == TeamID::ENEMY ? enemyUnitDatas : playerUnitDatas;
    // Swaps the pointer in its slot and never adds a unit that the list lacks. Storing null hides
    // the slot from later lookups until the list is refilled.
    if (const auto row = FindRow(rows, unitID); row != rows.end()) *row = gameUnitData;
}
