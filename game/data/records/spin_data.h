#pragma once

#include <memory>
#include <vector>

#include "game/data/identifiers.h"

inline namespace engine {
class Picture;
}

/// The gold that a level's reel can show: from `x` up to, but not including, `y`.
struct GoldRange {
    int x = 0;
    int y = 0;
};

/// A prize of unit cards.
struct SpinItem {
    UnitID unitID = UnitID::NONE;
    std::shared_ptr<Picture> sprite;
    int amount = 0;
    int rate = 0;  ///< Its weight in the draw; at 0 it is never drawn.
};

/// The prizes of the slot machine that follows a battle.
struct SpinData {
    std::vector<GoldRange> spinItems_1;  ///< Element n - 1 is for level n.
    std::vector<SpinItem> spinItems_2;   ///< The first card reel.
    std::vector<SpinItem> spinItems_3;   ///< The second card reel.
};
