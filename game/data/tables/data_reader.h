#pragma once

#include "game/data/tables/csv_reader.h"
#include "game/data/tables/table_text.h"

/// The two upgrade cost tables, each with a column of whole numbers per unit name.
struct DataReader {
    /// One row of the card table covers this many unit levels.
    static constexpr int LevelsPerCardRow = 10;

    /// Row i is the gold that raises a unit from level i + 1. Parsed again at each call.
    CSVReader::Table GetGoldData() const { return CSVReader::ReadStringData(itemGoldAsset.text); }

    /// Row i is the cards asked of a unit of level 10 i + 1 to 10 i + 10.
    CSVReader::Table GetCardData() const { return CSVReader::ReadStringData(itemCardAsset.text); }

    /// Throws unless both tables price every unit at every level.
    void Check() const;

    TableText itemGoldAsset;
    TableText itemCardAsset;
};
