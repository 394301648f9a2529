#pragma once

#include <ranges>
#include <span>

#include "engine/base/random.h"

namespace Zentha::Common {

/// Weighted choices over plain lists. Weights of 0 or less are never chosen.
namespace Randomize {

/// An index drawn in proportion to its weight; 0 when no weight is positive.
int GetRandomIndexOfChances(std::span<const int> chances);
int GetRandomIndexOfChances(std::span<const float> chances);

/// The index that a draw between 0 and the sum of the positive weights stands for.
int IndexOfDraw(std::span<const int> chances, int draw);
int IndexOfDraw(std::span<const float> chances, float draw);

}  // namespace Randomize

namespace RandomExtension {

/// Shuffles in place, every order being equally likely.
template <std::ranges::random_access_range List>
void Shuffle(List&& list) {
    const auto first = std::ranges::begin(list);
    for (int n = static_cast<int>(std::ranges::size(list)); n > 1; --n) {
        std::ranges::iter_swap(first + (n - 1), first + Random::Game().Int(0, n));
    }
}

}  // namespace RandomExtension

}  // namespace Zentha::Common
