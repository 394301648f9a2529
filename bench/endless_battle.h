#pragma once

#include <array>
#include <vector>

#include "engine/host/headless_host.h"
#include "game/battle/units/capabilities.h"

/// The battle scene with two equal armies of all eight kinds in attack stance. Each casualty is
/// replaced at once, so that the frames include spawning and dying and the number of units holds.
class EndlessBattle {
public:
    /// Returns once the fight has been going for a while.
    explicit EndlessBattle(int units);

    void Step();

    HeadlessHost host;

private:
    void Settle(int units);
    void Reinforce(TeamID team);

    std::array<std::vector<TargetHandle>, 2> armies;
};
