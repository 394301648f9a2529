#include "game/data/tables/csv_reader.h"

#include <algorithm>

#include "engine/base/text.h"

namespace CSVReader {
namespace {

constexpr std::string_view CellSeparator = ";";

std::string_view Unquoted(std::string_view cell) {
    while (cell.starts_with('"')) cell.remove_prefix(1);
    while (cell.ends_with('"')) cell.remove_suffix(1);
    return cell;
}

Table ReadLines(std::string_view data, std::string_view lineEnds) {
    if (data.empty()) return {};
    const auto lines = Split(data, lineEnds);
    const auto header = Split(lines.front(), CellSeparator);
    Table table;
    for (std::size_t line = 1; line < lines.size(); ++line) {
        const auto cells = Split(lines[line], CellSeparator);
        if (cells.empty() || cells.front().empty()) continue;
        Row& row = table.emplace_back();
        for (std::size_t i = 0; i < std::min(header.size(), cells.size()); ++i) {
            row[header[i]] = Unquoted(cells[i]);
        }
    }
    return table;
}

}  // namespace

Table Read(std::string_view data) { return ReadLines(data, "\n\r"); }

Table ReadStringData(std::string_view data) {
    Table table = ReadLines(data, " \n\r");
    for (Row& row : table) {
        for (auto& [column, cell] : row) std::ranges::replace(cell, '|', ' ');
    }
    return table;
}

}  // namespace CSVReader
