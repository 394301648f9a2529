/*
 * Runs the countdown kinds side by side and checks when each advances, what a rush speeds up, and
 * how a restart or a second waking behaves.
 */
#include "game/battle/timers/timer.h"

#include <gtest/gtest.h>

#include "game/battle/timers/base_process.h"
#include "game/battle/timers/process.h"
#include "game/battle/timers/process_bar_ui.h"
#include "tests/game_support/test_battle.h"

TEST(Countdowns, OnlyAProcessRunsInTheLobbyAndOnlyThoseInSecondsAreRushed) {
    TestBattle battle({.start = false});
    SceneObject& clocks = SceneObject::Create("Clocks");
    auto& process = clocks.Add<Process>();
    auto& bar = clocks.Add<ProcessBarUI>();
    auto& ticker = clocks.Add<BaseProcess>();
    battle.Step();
    for (Countdown* countdown : std::initializer_list<Countdown*>{&process, &bar, &ticker}) {
        countdown->NewProcess([] {}, 10);
    }
    battle.Run(1);
    EXPECT_NEAR(process.Percent(), 0.9, 0.01);

    battle.Manager().StartGame();
    battle.Manager().StartRushTimeEvent.Raise();
    battle.Step(60);
    // The process spent 1 s in the lobby and the others none. The 60 rushed frames then take 2 s
    // from process and bar, giving 7 and 8, while the ticker loses its plain speed once a frame.
    EXPECT_NEAR(process.RemainingTime(), 7, 0.05);
    EXPECT_NEAR(bar.RemainingTime(), 8, 0.05);
    EXPECT_NEAR(ticker.RemainingTime(), 10 - 60 * ticker.speed, 0.001);
}

TEST(Countdowns, ANewProcessOnARunningOneTakesOverItsRemainingTime) {
    TestBattle battle;
    auto& process = SceneObject::Create("Clock").Add<Process>();
    int first = 0;
    int second = 0;
    process.NewProcess([&] { ++first; }, 4);
    battle.Run(3);
    // One second of the first process is left, so the new one of 2 s starts at one half. The first
    // callback is dropped with the process it belonged to.
    process.NewProcess([&] { ++second; }, 2);
    battle.Step();
    EXPECT_NEAR(process.Percent(), 0.5, 0.03);

    battle.Run(1.1);
    EXPECT_FALSE(process.IsStarted());
    battle.Run(5);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST(Countdowns, ATimerLivesItsWholeLifeAfterEachWaking) {
    HeadlessHost host;
    Timer timer(0.51f);
    for (int life = 0; life < 2; ++life) {
        int frames = 0;
        for (timer.Wake(); timer.IsAlive() && frames < 100; ++frames) {
            host.Step();
            timer.UpdateLifeTime();
        }
        // Thirty frames of a sixtieth make 0.50 s, so the 31st passes 0.51, in the second life as
        // in the first.
        EXPECT_EQ(frames, 31);
    }
}
