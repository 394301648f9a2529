#pragma once

#include "game/battle/pools/basic_unit.h"

/// Marks the spot where the player tapped, then returns to its pool.
class Cursor : public BasicUnit {
public:
    float lifeTime = 1;

private:
    void OnEnable() override { shownAt = Clock::Now(); }
    void OnFrame() override;

    double shownAt = 0;
};
