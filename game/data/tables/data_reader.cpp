/*
 * Checks both cost tables up front, so that a missing row or price is reported with its file, row
 * and column.
 */
#include "game/data/tables/data_reader.h"

#include <string>

#include "engine/base/error.h"
#include "game/data/game_constant.h"
#include "game/data/identifiers.h"
#include "game/data/tables/table_row.h"

namespace {

void CheckCosts(const std::string& file, const CSVReader::Table& table, int rows) {
    if (std::ssize(table) != rows) {
        throw Error("{}: expected {} rows, found {}", file, rows, table.size());
    }
    // The row count is checked first, so table[i] stays in range.
    for (int i = 0; i < rows; ++i) {
        const TableRow row(file, i + 1, table[i]);
        for (const UnitID unit : AllUnits) {
            const std::string column = NameOf(unit);
            row.Require(row.Int(column) > 0, column, "1 or more");
        }
    }
}

}  // namespace

void DataReader::Check() const {
    constexpr int levels = GameConstant::MaxUnitLevel(UnitID::MINER);
    CheckCosts(itemGoldAsset.name, GetGoldData(), levels);
    // Each card row covers ten levels: 50 levels would need 50 gold rows but 5 card rows.
    CheckCosts(itemCardAsset.name, GetCardData(), levels / LevelsPerCardRow);
}
