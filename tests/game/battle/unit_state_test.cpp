/*
 * Puts a state with three lettered substates through switches and reads back the order in which
 * they were entered.
 */
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "game/battle/states/unit_state.h"
#include "tests/game_support/test_battle.h"

namespace {

/// Writes its letter each time it is entered.
class Step : public UnitSubstate {
public:
    Step(std::string_view name, std::string& trace) : name(name), trace(trace) {}

    std::string_view ID() const override { return name; }

private:
    void Begin(ISoldier& /*context*/) override { trace += name; }

    std::string_view name;
    std::string& trace;
};

class ThreeSteps : public UnitState {
public:
    ThreeSteps() { SetSubstates({&a, &b, &c}); }

    // Empties the trace, so each check sees what was entered since the one before.
    std::string TakeTrace() { return std::exchange(trace, {}); }

private:
    // Declared before the steps, which hold references to it and are destroyed first.
    std::string trace;
    Step a{"a", trace}, b{"b", trace}, c{"c", trace};
};

}  // namespace

TEST(UnitStateMachine, FollowsTheSwitchRule) {
    // Declared before the battle so that it outlives the unit that ends in it.
    ThreeSteps state;
    TestBattle battle;
    Soldier& unit = battle.SpawnDummy(TeamID::PLAYER, {0, -10});

    unit.ChangeState(state);
    unit.ChangeState(state);
    state.Replay();
    EXPECT_EQ(state.TakeTrace(), "a") << "what is current is not entered again";

    // The sequence wraps round after c: from a, four moves enter b, c, a and b.
    for (int i = 0; i < 4; ++i) state.NextState();
    EXPECT_EQ(state.TakeTrace(), "bcab");

    state.ChangeSubstate("b");
    state.ChangeSubstate("unknown", true);
    state.ChangeSubstate("b", true);
    EXPECT_EQ(state.TakeTrace(), "b") << "only a recall restarts";

    // The recall enters a again although the state is current; returning from the win state enters
    // it once more.
    unit.ChangeState(state, true);
    unit.ChangeState(unit.WinState());
    unit.ChangeState(state);
    EXPECT_EQ(state.TakeTrace(), "aa") << "each entry starts at the first substate";
}
