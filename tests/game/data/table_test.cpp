/*
 * Pins down how CSV text is split into rows and how a cell becomes a number, including short rows,
 * repeated headers, quotes and values that must be refused.
 */
#include <gtest/gtest.h>

#include "engine/base/error.h"
#include "game/data/tables/csv_reader.h"
#include "game/data/tables/table_row.h"

using CSVReader::Table;

TEST(CSVReader, FollowsItsParsingRules) {
    struct Case {
        std::string_view text;
        Table rows;
    };
    // A row with an empty first cell is skipped, a short row just lacks its last columns, and a
    // cell beyond the header is dropped. Of two columns with the same name the later wins, so
    // 1;2;3 under A;A gives 2. Outer quotes are stripped from cells but stay in headers.
    for (const auto& [text, rows] : {
             Case{"", {}},
             Case{"A;B", {}},
             Case{"A;B\r\n1;2\r\n", {{{"A", "1"}, {"B", "2"}}}},
             Case{"A;B\n;2\n3", {{{"A", "3"}}}},
             Case{"A;A\n1;2;3", {{{"A", "2"}}}},
             Case{"\"A\"; B\n\"\"1\";a|b", {{{"\"A\"", "1"}, {" B", "a|b"}}}},
         }) {
        EXPECT_EQ(CSVReader::Read(text), rows) << text;
    }
    // Here the header line yields a row too: its cell splits at the first space into the name A
    // and the value, where the bar becomes a space.
    EXPECT_EQ(CSVReader::ReadStringData("A a|b\n2"), (Table{{{"A", "a b"}}, {{"A", "2"}}}));
}

TEST(TableRow, ReadsNumbersAsEnglishWritesThem) {
    const CSVReader::Row cells{{"signed", " +12 "},
                               {"comma", "1,5"},
                               {"exponent", "2.5e1"},
                               {"nan", "NaN"},
                               {"huge", "3000000000"}};
    const TableRow row("t.csv", 1, cells);
    EXPECT_EQ(row.Int("signed"), 12);
    EXPECT_EQ(row.Float("comma"), 15);
    EXPECT_EQ(row.Float("exponent"), 25);
    EXPECT_THROW(row.Float("nan"), Error);
    // Int is stricter than Float: it refuses the comma that Float skips, turning 1,5 into 15, and
    // the exponent. 3000000000 exceeds a 32-bit int.
    for (const char* column : {"comma", "exponent", "huge", "missing"}) {
        EXPECT_THROW(row.Int(column), Error) << column;
    }
}
