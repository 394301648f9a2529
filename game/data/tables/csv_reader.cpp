#include "game/data/tables/csv_reader.h"

#include <algorithm>

namespace CSVReader {
namespace {

constexpr std::string_view CellSeparator = ";";

std::vector<std::string_view> Split(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> pieces;
    for (;;) {
        const std::size_t end = text.find_first_of(separators);
        pieces.push_back(text.substr(0, end));
        if (end == std::string_view::npos) return pieces;
        text.remove_prefix(end + 1);
    }
}

std::string_view Unquoted(std::string_view cell) {
    while (cell.starts_with('"')) cell.remove_prefix(1);
    while (cell.ends_with('"')) cell.remove_suffix(1);
    return cell;
}

Table ReadLines(std::string_view data, std::string_view lineEnds) {
    const auto lines = Split(data, lineEnds);
    const auto header = Split(lines.front(), CellSeparator);
    Table table;
    for (std::size_t line = 1; line < lines.size(); ++line) {
        const auto cells = Split(lines[line], CellSeparator);
        if (cells.front().empty()) continue;
        Row& row = table.emplace_back();
        for (std::size_t i = 0; i < std::min(header.size(), cells.size()); ++i) {
            row[std::string(header[i])] = Unquoted(cells[i]);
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
