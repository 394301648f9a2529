#pragma once

#include <filesystem>

#include "framework/ui/tutorial/demo_home_tutorials_manager.h"
#include "tests/game_support/game_test.h"
#include "tools/playtest/modes/tutorial_follower.h"

/// The real game in the tutorial of the level that is the test's parameter.
class TutorialTest : public GameTest, public testing::WithParamInterface<int> {
protected:
    static int Level() { return GetParam(); }
    static Zentha::Demo::DemoHomeTutorialsManager& Manager();

    /// Starts a new engine with `settings`, as a player who has yet to pass this tutorial.
    void Begin();

    /// Goes on from the files as they are this moment, without what a quit would write.
    void KillAndRelaunch();

    /// Follows that many steps and waits for the next. False if the tutorial ended first.
    bool Follow(int steps);

    /// Nothing of the tutorial is left between the player and the battle.
    void ExpectFreeToPlay();

private:
    std::filesystem::path NewFolder();
    void EnterBattle();

    int folders = 0;
};
