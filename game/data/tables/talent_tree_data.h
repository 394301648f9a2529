#pragma once

#include <array>
#include <utility>
#include <vector>

#include "game/data/identifiers.h"
#include "game/data/tables/table_text.h"
#include "game/data/tables/upgrade_data.h"

/// The resources that each level of one unit takes; element i is for level i + 1.
struct ResourceUpgrade {
    UnitID unit = UnitID::NONE;
    std::vector<std::pair<int, int>> resource;
};

/// Every unit's level table. Row n - 1 is level n.
struct TalentTreeData {
    /// Imports and checks `textAssets`, replacing the tables. Throws at the first bad cell.
    void OnInitData();

    /// The battle price, from the unit's first row; 0 for NONE.
    int GetUnitPrice(UnitID unitID) const;

    /// The population space, from the first row. HERO_2 takes HERO_1's, and HERO_3 takes none.
    int GetUnitSpace(UnitID unitID) const;

    /// The row of a level, counted from 1; null for NONE. Throws for a level outside the table.
    const BaseUpgradeData* GetUpgradeData(UnitID unitID, int upgradeIndex) const;

    /// The pair of that level, or (0, 0) when no entry has one.
    std::pair<int, int> GetUpgradeSoldierResource(UnitID unit, int level) const;
    std::pair<int, int> GetUpgradeHeroResource(UnitID unit, int level) const;

    /// The source tables, in the order of `AllUnits`.
    std::array<TableText, AllUnits.size()> textAssets;

    std::vector<MinerUpgradeData> minerDatas;
    std::vector<SoldierUpgradeData> melee1Datas, melee2Datas, melee3Datas, melee4Datas;
    std::vector<SoldierUpgradeData> acher1Datas, acher2Datas, acher3Datas, acher4Datas;
    std::vector<Hero1UpgradeData> hero1Datas;
    std::vector<Hero2UpgradeData> hero2Datas;
    std::vector<Hero3UpgradeData> hero3Datas;
    std::vector<ResourceUpgrade> resourceUpgrades, resourceUpgradeHeros;
};
