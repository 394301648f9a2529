#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

/// Reads semicolon-separated tables whose first line names the columns. Double quotes round a cell
/// are dropped, and a line whose first cell is empty is skipped.
namespace CSVReader {

/// Cell texts by column name. A short line lacks its last columns.
using Row = std::map<std::string, std::string, std::less<>>;
using Table = std::vector<Row>;

Table Read(std::string_view data);

/// As `Read`, but a blank also ends a row, and '|' stands for a blank inside a cell.
Table ReadStringData(std::string_view data);

}  // namespace CSVReader
