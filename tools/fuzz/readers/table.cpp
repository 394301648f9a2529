/*
 * Reads the input as a table and tries its rows as each kind of upgrade data, then as talent and
 * general game tables. `Read` itself stands outside `Accepts`, so it may not refuse anything.
 */
#include <string>

#include "game/data/tables/data_reader.h"
#include "game/data/tables/talent_tree_data.h"
#include "game/data/tables/unit_row_reader.h"
#include "tools/fuzz/fuzz.h"

namespace {

template <class Row>
void ReadRowsAs(const CSVReader::Table& table) {
    Accepts([&] {
        Row row;
        // One `Row` takes all the lines in turn, and the first refusal ends the table.
        for (const CSVReader::Row& cells : table) ReadUnitRow(TableRow("input", 1, cells), row);
    });
}

}  // namespace

void Fuzz(std::string_view input) {
    const CSVReader::Table table = CSVReader::Read(input);
    ReadRowsAs<SoldierUpgradeData>(table);
    ReadRowsAs<Hero1UpgradeData>(table);
    ReadRowsAs<Hero2UpgradeData>(table);
    ReadRowsAs<Hero3UpgradeData>(table);

    const TableText text{"input", std::string(input)};
    TalentTreeData units;
    units.textAssets.fill(text);
    Accepts([&] { units.OnInitData(); });
    Accepts([&] { DataReader{text, text}.Check(); });
}
