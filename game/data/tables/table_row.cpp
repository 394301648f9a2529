/*
 * Converts cells found by column name, and sends every failure through Fail, which builds the one
 * error message.
 */
#include "game/data/tables/table_row.h"

#include <cmath>

#include "engine/base/error.h"
#include "engine/base/text.h"

int TableRow::Int(std::string_view column) const {
    const auto value = ParseIfValid<int>(Trimmed(column));
    if (!value) Fail(column, "a whole number");
    return *value;
}

float TableRow::Float(std::string_view column) const {
    std::string text(Trimmed(column));
    // Drops the thousands commas, so "1,250.5" is read as 1250.5.
    std::erase(text, ',');
    const auto value = ParseIfValid<float>(text);
    // Infinity and NaN are refused even if they parse.
    if (!value || !std::isfinite(*value)) Fail(column, "a number");
    return *value;
}

void TableRow::Require(bool holds, std::string_view column, std::string_view expected) const {
    if (!holds) Fail(column, expected);
}

std::string_view TableRow::Trimmed(std::string_view column) const {
    const auto cell = cells->find(column);
    return cell == cells->end() ? std::string_view() : Trim(cell->second);
}

// Looks the cell up again, because Trimmed gives empty text for a missing cell and a blank one
// alike.
void TableRow::Fail(std::string_view column, std::string_view expected) const {
    const auto cell = cells->find(column);
    const std::string found = cell == cells->end() ? "no such cell" : '"' + cell->second + '"';
    throw Error("{}: row {}, {}: expected {}, found {}", file, number, column, expected, found);
}
