/*
 * Checks picking by weight, first through a table that maps positions to items and then through
 * random draws over a list of weights. The random test fixes the seed, so its counts repeat from
 * run to run.
 */
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "framework/core/random/chance_table.h"
#include "framework/core/random/randomize.h"

using namespace Zentha::Common;

TEST(ChanceTable, PositionsFollowTheCumulativeChancesAlsoAfterARemoval) {
    ChanceTable<char> table;
    const auto positions = [&table] {
        std::string ids;
        for (int no = 0; no < table.total; ++no) ids += table.GetItem(no);
        return ids;
    };
    for (auto [id, chance] : {std::pair{'A', 1}, {'B', 0}, {'C', 3}, {'A', 2}}) {
        table.AddItem(id, chance);
    }
    // A has position 0, C has 1 to 3 and the second A has 4 and 5, while B with its 0 has none.
    // Removing A takes out both entries.
    EXPECT_EQ(positions(), "ACCCAA");
    EXPECT_EQ(table.GetItem(table.total), '\0');
    table.RemoveItem('A');
    EXPECT_EQ(positions(), "CCC");
}

TEST(Randomize, ANegativeWeightHidesNoPositiveOne) {
    Random::Seed(1);
    std::array<int, 3> counts{};
    // Added up as they stand, the weights would total 5 and the first would cover every draw. With
    // the negative one counted as nothing, the outer two share the draws evenly.
    for (int i = 0; i < 1000; ++i)
        ++counts.at(Randomize::GetRandomIndexOfChances(std::vector{5, -5, 5}));
    EXPECT_EQ(counts[1], 0);
    EXPECT_NEAR(counts[2], 500, 60);
}

TEST(Randomize, ADrawAtTheVeryTopGoesToTheLastPositiveWeight) {
    // The running sums are 0, 2, 5 and 5. A draw of exactly 5 belongs to index 2, not to the zero
    // weight behind it.
    EXPECT_EQ(Randomize::IndexOfDraw(std::array{0.0f, 2.0f, 3.0f, 0.0f}, 5.0f), 2);
    EXPECT_EQ(Randomize::GetRandomIndexOfChances(std::vector{0, 0}), 0);
}
