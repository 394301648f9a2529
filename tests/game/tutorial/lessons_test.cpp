/*
 * Plays the tutorials of levels 1, 2 and 4 in the ways a player might upset them: random presses,
 * lingering, leaving the app, restarting, and battles that end early. Most tests start with Begin,
 * move to a chosen step with Follow or FollowTutorial, disturb the game there, and then check that
 * the tutorial is passed or the player is free. The loops over steps repeat this from a fresh
 * start for each step of the script. The first test also measures what each guide shows, using the
 * helpers above it.
 */
#include <gmock/gmock.h>

#include "engine/host/screen.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/ui/interface.h"
#include "framework/ui/messages/message_with_pointer.h"
#include "game/battle/battle_layers.h"
#include "game/battle/game_manager.h"
#include "game/battle/tutorial_hooks.h"
#include "game/data/game_data.h"
#include "tests/game/tutorial/tutorial_test.h"
#include "tools/playtest/driver/monkey.h"

namespace {

using namespace Playtest;

/// The control that a press there would reach, or else the house or hero that it would select.
const SceneObject* AnsweringAt(Vec2 point) {
    // Where the interface has a hit, no ray is cast into the battle, even if PressTargetAt then
    // finds nothing to press.
    if (Interface::TopHitAt(point)) return Interface::PressTargetAt(point);
    const auto hit = Physics::CastRay(Camera::Main()->RayThrough(point), 500,
                                      LayerSet::Of({BattleLayers::Selectable}));
    return hit ? &hit->collider->Object() : nullptr;
}

// Samples the hole every 2 units from half a unit inside its edge, so a span from 100 to 110 is
// tried at 100.5, 102.5 and so on to 108.5. Points where nothing answers are allowed, but whatever
// does answer must be the object found at the centre.
void ExpectOneTargetIn(const Area& hole) {
    const SceneObject* target = AnsweringAt(hole.Centre());
    for (float x = hole.min.x + 0.5f; x < hole.max.x; x += 2) {
        for (float y = hole.min.y + 0.5f; y < hole.max.y; y += 2) {
            const SceneObject* other = AnsweringAt({x, y});
            ASSERT_TRUE(!other || other == target) << other->Describe() << " shows in the hole";
        }
    }
}

// Clipping an area to the screen leaves it unchanged only if it lies wholly inside.
bool IsOnScreen(const Area& area) { return Overlap(area, {{0, 0}, Screen::Size()}) == area; }

Area AreaOf(const SceneObject& parent, std::string_view name) {
    return parent.FindChild(name)->Get<Rectangle>().ScreenArea();
}

TEST_P(TutorialTest, EveryGuideCanBeReadAndEveryHoleShowsItsTargetAlone) {
    for (const Vec2 size : {Vec2(540, 960), Vec2(720, 960), Vec2(450, 1050)}) {
        SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
        settings.size = size;
        Begin();
        FinishTutorial(finger, [] {
            EXPECT_THAT(OverflowingLabels(), testing::IsEmpty());
            // The unlock notice gets the overflow check alone, since the checks below measure the
            // guide's board.
            if (ControlNamed("UnlockNotice/Close")) return;
            const SceneObject& board =
                SceneObject::FindAnywhere<Zentha::Components::MessageWithPointer>()->Object();
            const Area paper = AreaOf(board, "Paper");
            EXPECT_TRUE(IsOnScreen(paper) && IsOnScreen(AreaOf(board, "Adviser")));

            const auto& focus = *Manager().focusHole;
            // Exactly one of the two must show: the prompt to tap anywhere, or the hand that
            // points at a target.
            ASSERT_NE(ShowsText("Tap anywhere"), focus.handGO->IsActiveInScene());
            if (!focus.IsSettled()) return;
            const Area hole = focus.GetHoleTransform().ScreenArea();
            EXPECT_TRUE(IsOnScreen(hole));
            EXPECT_TRUE(IsEmpty(Overlap(hole, paper)));
            ExpectOneTargetIn(hole);
        });
        finger.Wait(0.1);
        EXPECT_TRUE(UserData::HasPassTut(Level()));
        ExpectFreeToPlay();
    }
}

TEST_P(TutorialTest, RandomPressesAtEveryStepNeverLeaveThePlayerStuck) {
    settings.fps = 30;
    for (settings.seed = 1; settings.seed <= 4; ++settings.seed) {
        SCOPED_TRACE(testing::Message() << "seed " << settings.seed);
        Begin();
        const Ref<GameManager> battle = GameManager::Instance();
        // The reference turns null when the battle is gone, which ends the loop if random presses
        // have left it.
        for (std::uint64_t burst = 0; battle && TutorialIsRunning(); ++burst) {
            // The limit turns an endless tutorial into a failure.
            ASSERT_LT(burst, 200u);
            // Each burst has its own seed: seed 2 and burst 7 give 2007. With at most 200 bursts
            // the ranges of two seeds never meet.
            PlayAtRandom(finger, 1.5, settings.seed * 1000 + burst);
            if (finger.CanTap("Resume")) finger.Tap("Resume");
            if (finger.CanTap("MapBack")) finger.Tap("MapBack");
            // Random presses need not advance the script, so one proper step follows bursts 0, 3,
            // 6 and so on.
            if (burst % 3 == 0) FollowTutorial(finger);
        }
        // Near the end of levels 2 and 4 the player can reach the pause page, and so leave.
        EXPECT_TRUE(UserData::HasPassTut(Level()) || (Level() > 1 && !battle));
    }
}

TEST_P(TutorialTest, APlayerWhoLingersWhileTheBattleRunsFinishesOrLoses) {
    settings.fps = 20;
    // The comma makes each round begin anew before it follows its steps. Follow returns false once
    // the tutorial has no step left at that depth, and this ends the loop.
    for (int steps = 0; Begin(), Follow(steps); ++steps) {
        // At scale 0 the battle stands still, so there would be nothing to linger through.
        if (Clock::Scale() == 0 || GameManager::Instance()->IsInLobby()) continue;
        SCOPED_TRACE(testing::Message() << "after " << steps << " steps");
        finger.Wait(140);
        if (TutorialIsRunning()) FinishTutorial(finger);
        finger.Wait(5);
        // Level 1's computer never attacks.
        EXPECT_TRUE(UserData::HasPassTut(Level()) ||
                    (Level() > 1 && finger.CanTap("DefeatReplay")));
    }
}

TEST_P(TutorialTest, LeavingTheAppOrPressingBackAtEveryStepChangesNothing) {
    Begin();
    FinishTutorial(finger, [this] {
        const int step = Manager().Tutorial()->Step;
        finger.Background();
        finger.Wait(600);
        finger.Foreground();
        finger.Back();
        EXPECT_EQ(Manager().Tutorial()->Step, step);
    });
    EXPECT_TRUE(UserData::HasPassTut(Level()));
}

TEST_P(TutorialTest, ARestartAtAnyStepPlaysTheTutorialAgain) {
    settings.fps = 30;
    // Begin takes a new data folder each round, so no round inherits a pass saved by an earlier
    // one.
    for (int steps = 0; Begin(), Follow(steps); ++steps) {
        KillAndRelaunch();
        FinishTutorial(finger);
        ASSERT_TRUE(UserData::HasPassTut(Level())) << "after " << steps << " steps";
    }
}

TEST_P(TutorialTest, ABattleThatEndsInMidScriptFreesThePlayerAndAWinPassesTheTutorial) {
    settings.fps = 30;
    // Four rounds cover both results at both moments: 2 wins and 3 loses while a step is waiting,
    // 4 wins and 5 loses just after one more step has been followed.
    for (int steps = 2; Begin(), Follow(steps); ++steps) {
        SCOPED_TRACE(testing::Message() << "after " << steps << " steps");
        const bool won = steps % 2 == 0;
        // Every other time, as the next lesson is only just beginning.
        if (steps % 4 < 2) FollowTutorial(finger);
        // The extra step may have been the last, and then no script is left to interrupt.
        if (!TutorialIsRunning()) break;
        GameManager::Instance()->TweetBattleResult(won ? TeamID::PLAYER : TeamID::ENEMY);
        finger.Wait(10);
        ExpectFreeToPlay();
        EXPECT_EQ(UserData::HasPassTut(Level()), won);
        EXPECT_TRUE(finger.CanTap(won ? "VictoryNext" : "DefeatReplay"));
    }
}

using FirstTutorialTest = TutorialTest;

// The alias makes a test suite of its own, so this runs only for the level 1 given below and not
// for 2 and 4.
TEST_P(FirstTutorialTest, ThePraiseAndAPromptStayUpUntilTheNextLineTakesTheirPlace) {
    Begin();
    for (const char* line : {"Amazing", "Melee unit"}) {
        while (!ShowsText(line)) ASSERT_TRUE(Follow(1));
        // The line must outlast its own step, and by then it may neither ask for a tap nor hold
        // the clock.
        FollowTutorial(finger);
        finger.Wait(0.3);
        EXPECT_TRUE(ShowsText(line));
        EXPECT_FALSE(ShowsText("Tap anywhere"));
        EXPECT_EQ(Clock::Scale(), 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Level, FirstTutorialTest, testing::Values(1),
                         testing::PrintToStringParamName());

using HeroTutorialTest = TutorialTest;

TEST_P(HeroTutorialTest, SurplusStepsPassLessonsWithoutFreezingTheBattle) {
    Begin();
    Follow(1);
    // The hook completes steps without any press, which puts the script ahead of what the player
    // has done.
    for (int i = 0; i < 3; ++i) TutorialHooks::CompleteCurrentStep();
    finger.Wait(10);
    EXPECT_TRUE(ShowsText("train more units"));
    FinishTutorial(finger);
    ExpectFreeToPlay();
}

TEST_P(HeroTutorialTest, APauseBeforeTheLastLineOnlyDelaysIt) {
    Begin();
    Follow(3);
    FollowTutorial(finger);
    finger.Tap("Pause");
    // In the test above, a wait of 10 is enough for the line to appear. Behind the pause page the
    // same wait must not bring it.
    finger.Wait(10);
    EXPECT_FALSE(ShowsText("train more units"));
    finger.Tap("Resume");
    FinishTutorial(finger);
    EXPECT_TRUE(UserData::HasPassTut(Level()));
    ExpectFreeToPlay();
}

INSTANTIATE_TEST_SUITE_P(Level, HeroTutorialTest, testing::Values(4),
                         testing::PrintToStringParamName());

}  // namespace
