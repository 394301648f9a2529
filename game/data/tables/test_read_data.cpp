/*
 * Logs the raw cells of each table without converting them to numbers, so bad values can be seen
 * as written. The first asset is read with the miner's columns and the others with the soldier's.
 */
#include "game/data/tables/test_read_data.h"

#include <initializer_list>
#include <string>

#include "engine/base/error.h"
#include "engine/base/log.h"
#include "game/data/tables/csv_reader.h"
#include "game/data/tables/unit_row_reader.h"

using namespace UnitColumn;

namespace {

using Columns = std::initializer_list<std::string_view>;

// Joins the cells in the order asked for, with nothing between them: "1" and "20" become "120". A
// missing column throws.
std::string Cells(const CSVReader::Row& row, Columns columns) {
    std::string text;
    for (const std::string_view column : columns) {
        const auto cell = row.find(column);
        if (cell == row.end()) throw Error("The table has no column {}", column);
        text += cell->second;
    }
    return text;
}

void LogRows(const TableText& table, Columns ownColumns) {
    for (const CSVReader::Row& row : CSVReader::Read(table.text)) {
        Log::Info(Cells(row, {INDEX, UNIT_ID, STANDING_GROUP, HP, MOVE_SPEED, FIND_TARGET_TYPE,
                              PRICE, BODY_SIZE, SPACE, SPAWN_TIME}) +
                  Cells(row, ownColumns));
    }
}

}  // namespace

void TestReadData::OnStart() {
    LogRows(At(assets, 0), {PRODUCTION, CAPACITY, MINING_CAPACITY});
    for (std::size_t i = 1; i < assets.size(); ++i) {
        // Logs the table's index ahead of its rows, to tell the tables apart.
        Log::Error(std::to_string(i));
        LogRows(assets[i], {DAMAGE, ATTACK_SPEED, ATTACK_RANGE, TRIGGER_DAMAGE, VIEW_RANGE});
    }
}
