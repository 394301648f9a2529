#pragma once

#include <deque>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/base/random.h"
#include "tools/playtest/modes/campaign/commander.h"

namespace Playtest {

class Finger;

/// The round that a player goes, again and again.
enum class Stage { Loading, Menu, Battle, Result };

Stage CurrentStage();

/// A sober player, who knows the way on from wherever random presses have left the game.
class Guide {
public:
    Guide(Finger& finger, RandomStream& random) : finger(finger), random(random) {}

    /// Sets out for the next stage. Unless it `fights`, a battle is left to run its course.
    void Begin(bool fights);

    /// Makes the one press that leads there, if any does, and says which.
    std::optional<std::string_view> Step();

private:
    std::optional<std::string_view> TapFirstOf(std::span<const std::string_view> names);
    void PlanErrands();
    std::optional<std::string_view> StepInMenu();
    std::optional<std::string_view> StepInBattle();

    Finger& finger;
    RandomStream& random;
    std::optional<Commander> commander;
    /// Controls to try once each before leaving the menu.
    std::deque<std::string> errands;
};

}  // namespace Playtest
