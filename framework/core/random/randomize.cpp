/*
 * Picks an index in proportion to its weight by summing the positive weights, drawing a number
 * below that sum and walking the list until the running sum passes the draw. The walk is reachable
 * by itself through `IndexOfDraw`, so a given draw leads to the same index without using the
 * random source.
 */
#include "framework/core/random/randomize.h"

#include <cstdint>
#include <limits>

#include "engine/base/error.h"

namespace Zentha::Common::Randomize {
namespace {

template <class Sum, class Weight>
Sum SumOfPositive(std::span<const Weight> chances) {
    Sum sum = 0;
    for (const Weight chance : chances) {
        if (chance > 0) sum += chance;
    }
    return sum;
}

/// A draw at the very top belongs to the last positive weight.
template <class Sum, class Weight>
int Walk(std::span<const Weight> chances, Weight draw) {
    int index = 0;
    Sum sum = 0;
    for (int i = 0; i < std::ssize(chances); ++i) {
        // Negated so that a weight that is not a number is skipped here too, as it is in
        // `SumOfPositive`.
        if (!(chances[i] > 0)) continue;
        index = i;
        sum += chances[i];
        // With weights 2, 0, 3 a draw of 1 stops at index 0, and draws of 2 to 4 stop at index 2.
        if (draw < sum) break;
    }
    return index;
}

}  // namespace

int GetRandomIndexOfChances(std::span<const int> chances) {
    const auto sum = SumOfPositive<std::int64_t>(chances);
    if (sum > std::numeric_limits<int>::max()) throw Error("Chances overflow");
    return IndexOfDraw(chances, Random::Game().Int(0, static_cast<int>(sum)));
}

int GetRandomIndexOfChances(std::span<const float> chances) {
    return IndexOfDraw(chances, Random::Game().Float(0, SumOfPositive<float>(chances)));
}

int IndexOfDraw(std::span<const int> chances, int draw) {
    return Walk<std::int64_t>(chances, draw);
}

int IndexOfDraw(std::span<const float> chances, float draw) { return Walk<float>(chances, draw); }

}  // namespace Zentha::Common::Randomize
