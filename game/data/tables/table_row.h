#pragma once

#include <string>
#include <string_view>

#include "engine/base/enum_names.h"
#include "game/data/tables/csv_reader.h"

/// Typed cells of one table row. A missing or bad cell throws an error that names the file, the
/// row, the column and what was expected.
class TableRow {
public:
    /// `number` counts data rows from 1. The file name and the cells must outlive this.
    TableRow(std::string_view file, int number, const CSVReader::Row& cells)
        : file(file), number(number), cells(&cells) {}

    /// Blanks round the number and a leading sign are allowed.
    int Int(std::string_view column) const;

    /// A comma separates thousands, so "1,5" is 15.
    float Float(std::string_view column) const;

    template <NamedEnum E>
    E Enum(std::string_view column) const {
        if (const auto value = ValueNamed<E>(Trimmed(column))) return *value;
        std::string names;
        for (const auto& row : NamesOf(E{})) (names += names.empty() ? "" : ", ") += row.name;
        Fail(column, "one of " + names);
    }

    /// Fails on the cell unless `holds`.
    void Require(bool holds, std::string_view column, std::string_view expected) const;

private:
    std::string_view Trimmed(std::string_view column) const;
    [[noreturn]] void Fail(std::string_view column, std::string_view expected) const;

    std::string_view file;
    int number;
    const CSVReader::Row* cells;
};
