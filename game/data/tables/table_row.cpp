#include "game/data/tables/table_row.h"

#include <charconv>
#include <cmath>
#include <optional>

#include "engine/base/error.h"

namespace {

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number value{};
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc{} || stop != end) return std::nullopt;
    return value;
}

}  // namespace

int TableRow::Int(std::string_view column) const {
    const auto value = ParseNumber<int>(Trimmed(column));
    if (!value) Fail(column, "a whole number");
    return *value;
}

float TableRow::Float(std::string_view column) const {
    std::string text(Trimmed(column));
    std::erase(text, ',');
    const auto value = ParseNumber<float>(text);
    if (!value || !std::isfinite(*value)) Fail(column, "a number");
    return *value;
}

void TableRow::Require(bool holds, std::string_view column, std::string_view expected) const {
    if (!holds) Fail(column, expected);
}

std::string_view TableRow::Trimmed(std::string_view column) const {
    const auto cell = cells->find(column);
    if (cell == cells->end()) return {};
    constexpr std::string_view blanks = " \t";
    const std::string_view text = cell->second;
    const std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

void TableRow::Fail(std::string_view column, std::string_view expected) const {
    const auto cell = cells->find(column);
    const std::string found = cell == cells->end() ? "no such cell" : '"' + cell->second + '"';
    throw Error("{}: row {}, {}: expected {}, found {}", file, number, column, expected, found);
}
