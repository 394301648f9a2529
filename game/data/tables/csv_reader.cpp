/*
 * Splits the text into lines and the lines into cells, then pairs each cell with the header cell
 * at the same position. Both readers share ReadLines and differ only in what ends a row and in the
 * treatment of '|'.
 */
#include "game/data/tables/csv_reader.h"

#include <algorithm>

#include "engine/base/text.h"

namespace CSVReader {
namespace {

constexpr std::string_view SPLIT_RE = ";";
constexpr std::string_view LINE_SPLIT_RE = "\n\r";  ///< Either one ends a line.
constexpr char TRIM_CHARS = '"';
constexpr char space = '|';

// Runs after the split, so quotes don't protect a semicolon inside a cell.
std::string_view Unquoted(std::string_view cell) {
    while (cell.starts_with(TRIM_CHARS)) cell.remove_prefix(1);
    while (cell.ends_with(TRIM_CHARS)) cell.remove_suffix(1);
    return cell;
}

Table ReadLines(std::string_view data, std::string_view lineEnds) {
    if (data.empty()) return {};
    const auto lines = Split(data, lineEnds);
    const auto header = Split(lines.front(), SPLIT_RE);
    Table table;
    for (std::size_t line = 1; line < lines.size(); ++line) {
        const auto cells = Split(lines[line], SPLIT_RE);
        if (cells.empty() || cells.front().empty()) continue;
        Row& row = table.emplace_back();
        // Cells beyond the last header have no name and are dropped.
        for (std::size_t i = 0; i < std::min(header.size(), cells.size()); ++i) {
            row[header[i]] = Unquoted(cells[i]);
        }
    }
    return table;
}

}  // namespace

Table Read(std::string_view data) { return ReadLines(data, LINE_SPLIT_RE); }

// For example, "A;B 1;x|y" gives one row with A = "1" and B = "x y".
Table ReadStringData(std::string_view data) {
    Table table = ReadLines(data, " \n\r");
    for (Row& row : table) {
        for (auto& [column, cell] : row) std::ranges::replace(cell, space, ' ');
    }
    return table;
}

}  // namespace CSVReader
