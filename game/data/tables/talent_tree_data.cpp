/*
 * Loads one level table per unit and answers lookups by unit and level. OnInitData has to run
 * before the lookups, since they read the first row even for a price. WithTable is the single
 * place that maps a unit to its table, and both the import and GetUpgradeData go through it. The
 * resource lists are separate: the import neither fills nor checks them.
 */
#include "game/data/tables/talent_tree_data.h"

#include "engine/base/error.h"
#include "game/data/game_constant.h"
#include "game/data/tables/csv_reader.h"
#include "game/data/tables/table_row.h"
#include "game/data/tables/unit_row_reader.h"

namespace {

/// Calls `visit` with the unit's table; does nothing for a value that is no unit.
template <class Tree, class Visit>
void WithTable(Tree& tree, UnitID unit, Visit visit) {
    // The tables hold different row types, so visit must be generic. A new unit needs a case here,
    // or its table is never imported.
    switch (unit) {
        case UnitID::MINER: return visit(tree.minerDatas);
        case UnitID::MELEE_1: return visit(tree.melee1Datas);
        case UnitID::MELEE_2: return visit(tree.melee2Datas);
        case UnitID::MELEE_3: return visit(tree.melee3Datas);
        case UnitID::MELEE_4: return visit(tree.melee4Datas);
        case UnitID::ARCHER_1: return visit(tree.acher1Datas);
        case UnitID::ARCHER_2: return visit(tree.acher2Datas);
        case UnitID::ARCHER_3: return visit(tree.acher3Datas);
        case UnitID::ARCHER_4: return visit(tree.acher4Datas);
        case UnitID::HERO_1: return visit(tree.hero1Datas);
        case UnitID::HERO_2: return visit(tree.hero2Datas);
        case UnitID::HERO_3: return visit(tree.hero3Datas);
        case UnitID::NONE: return;
    }
}

template <class Row>
void Import(const TableText& asset, UnitID unit, std::vector<Row>& rows) {
    // Emptied first, so a repeated import replaces the rows. If a row fails, those read before it
    // remain.
    rows.clear();
    for (const CSVReader::Row& cells : CSVReader::Read(asset.text)) {
        // Rows already stored plus one gives the row number for errors: the third row is read when
        // two are stored.
        const TableRow source(asset.name, static_cast<int>(rows.size()) + 1, cells);
        Row row;
        ReadUnitRow(source, row);
        // Catches a table that was put in another unit's place.
        source.Require(row.unitId == unit, UnitColumn::UNIT_ID, NameOf(unit));
        rows.push_back(row);
    }
    if (const int levels = GameConstant::MaxUnitLevel(unit); std::ssize(rows) != levels) {
        throw Error("{}: expected {} rows, one per level, found {}", asset.name, levels,
                    rows.size());
    }
}

std::pair<int, int> ResourceAt(const std::vector<ResourceUpgrade>& entries, UnitID unit,
                               int level) {
    for (const ResourceUpgrade& entry : entries) {
        // An entry that is too short is passed over, so a later entry for the same unit can still
        // supply the level. Level 3 needs three elements and reads element 2.
        if (entry.unit == unit && std::ssize(entry.resource) >= level) {
            return At(entry.resource, level - 1);
        }
    }
    return {0, 0};
}

}  // namespace

void TalentTreeData::OnInitData() {
    for (const UnitID unit : AllUnits) {
        WithTable(*this, unit,
                  [&](auto& rows) { Import(textAssets[UnitIndex(unit)], unit, rows); });
    }
}

int TalentTreeData::GetUnitPrice(UnitID unitID) const {
    const BaseUpgradeData* row = GetUpgradeData(unitID, 1);
    return row ? row->price : 0;
}

int TalentTreeData::GetUnitSpace(UnitID unitID) const {
    // Answered before any table is read.
    if (unitID == UnitID::HERO_3) return 0;
    const auto* row = GetUpgradeData(unitID == UnitID::HERO_2 ? UnitID::HERO_1 : unitID, 1);
    return row ? row->space : 0;
}

const BaseUpgradeData* TalentTreeData::GetUpgradeData(UnitID unitID, int upgradeIndex) const {
    const BaseUpgradeData* row = nullptr;
    // The pointer leads into the table's vector, so a new import makes it stale. It must not be
    // stepped to reach the next level, because the real rows are larger than BaseUpgradeData.
    WithTable(*this, unitID, [&](const auto& rows) { row = &At(rows, upgradeIndex - 1L); });
    return row;
}

std::pair<int, int> TalentTreeData::GetUpgradeSoldierResource(UnitID unit, int level) const {
    return ResourceAt(resourceUpgrades, unit, level);
}

std::pair<int, int> TalentTreeData::GetUpgradeHeroResource(UnitID unit, int level) const {
    return ResourceAt(resourceUpgradeHeros, unit, level);
}
