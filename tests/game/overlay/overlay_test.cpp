/*
 * Plays real battles through taps, drags and waits, and checks that the buttons, counters and
 * panels follow the state of the battle. Played builds a level with fixed gold and ages and stops
 * in the lobby, so a test presses Play before it expects the battle to run. Input goes through the
 * finger, while direct calls on towers, heroes and wallets bring about states that would take long
 * to reach by play. Timed behaviour is checked by waiting to just before and just after the moment
 * it should change.
 */
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/ui/build.h"
#include "game/battle/teams/team_controller.h"
#include "game/battle/timers/battle_timer_ui.h"
#include "game/battle/units/hero.h"
#include "game/battle/wallets.h"
#include "game/data/game_data.h"
#include "game/screens/overlay/infor_hero_ui.h"
#include "game/screens/ui_manager.h"
#include "tests/game_support/test_battle.h"
#include "tools/playtest/driver/finger.h"
#include "tools/playtest/modes/campaign/battle_glance.h"
#include "tools/playtest/modes/quick_battles.h"

namespace {

using Playtest::ShowsText;

/// A real level in its lobby, with a finger on the screen and a computer that cannot buy anything.
struct Played : TestBattle {
    explicit Played(Vec2 size = {540, 960}, int level = 11)
        : TestBattle({.level = level,
                      .size = size,
                      .sandbox = false,
                      .start = false,
                      .edit = [](LevelData& data) {
                          // Fixed values make the expected numbers independent of the level's own
                          // data. The player can afford what the tests buy from 1000 gold, and the
                          // enemy's 7 is the number that its counter must show.
                          data.playerStartAge = data.npcStartAge = 0;
                          data.maxAge = 3;
                          data.beginPlayerCitizen = data.beginNPCCitizen = 0;
                          data.beginPlayerGold = 1000;
                          data.beginNpcGold = 7;
                          data.npcHeroId = UnitID::NONE;
                      }}) {
        finger.Wait(0.5);
    }

    // The finger aims 3 units above the object's own position rather than at the position itself.
    void TapOn(const SceneObject& thing) { finger.TapInWorld(thing.Position() + Axis::Up * 3.0f); }
    void TapOn(std::string_view house) { TapOn(*SceneObject::FindNamed(house)); }

    // Gives null when the player has no hero on the field, as after his death. Callers that
    // dereference the result rely on a battle in which he is present.
    Hero* FindHero() const {
        for (const Ref<Soldier>& unit : Units(TeamID::PLAYER)) {
            if (Hero* hero = unit.As<Hero>()) return hero;
        }
        return nullptr;
    }

    // The name has to be that of a child of StatusBar with a label below it, and the text comes
    // from that label.
    static std::string Counter(std::string_view name) {
        return SceneObject::FindNamed("StatusBar")->FindChild(name)->FindBelow<Label>()->Text();
    }

    // The finger binds to the host of TestBattle, which exists by then because a base class is
    // constructed before the members.
    Finger finger{host};
};

TEST(Overlay, TrainsCancelsAndUpgradesAndTheCountersFollow) {
    Played game;
    EXPECT_EQ(Played::Counter("EnemyGold"), "7");
    game.TapOn("PlayerRange");
    // The range was tapped while still in the lobby, so its panel must not be open once the battle
    // starts. The centre's text is what shows instead.
    game.finger.Tap("Play");
    EXPECT_FALSE(game.finger.CanTap("Play"));
    EXPECT_FALSE(game.finger.CanTap("TrainArcher1"));
    EXPECT_TRUE(ShowsText("CENTER I"));

    game.TapOn("PlayerBarracks");
    EXPECT_FALSE(game.finger.CanTap("TrainMelee2"));
    EXPECT_FALSE(game.finger.CanTap("CancelMelee1"));
    game.finger.Tap("TrainMelee1");
    game.finger.Tap("TrainMelee1");
    // Units still in training count towards the army, so two presses give 2 before either soldier
    // has appeared. The limit is the one at index 0, the starting age.
    EXPECT_EQ(Played::Counter("Army"), fmt::format("2/{}", GameData::Current().limitPopulation[0]));
    game.finger.Tap("CancelMelee1");
    // Two soldiers were paid for and one was cancelled with its full price returned, so the gold
    // is 1000 less a single price.
    const int left = 1000 - GameData::Current().talentTreeData.GetUnitPrice(UnitID::MELEE_1);
    EXPECT_EQ(Played::Counter("Gold"), std::to_string(left));

    game.TapOn("PlayerCentre");
    game.finger.Tap("Upgrade");
    // A running upgrade takes the miner's button out of reach. Cancelling it returns the whole
    // cost, so the gold is back at the same amount as before.
    EXPECT_FALSE(game.finger.CanTap("TrainMiner"));
    game.finger.Tap("CancelUpgrade");
    EXPECT_EQ(Played::Counter("Gold"), std::to_string(left));
    game.finger.Tap("Upgrade");
    game.finger.WaitUntil("the next age", [] { return ShowsText("CENTER II"); });

    game.TapOn("PlayerBarracks");
    // With the wallet emptied, the tap on the newly unlocked soldier has to be refused with a
    // notice, which is gone again 2.1 seconds later.
    BattleWallet::Of(TeamID::PLAYER).ResetGold();
    game.finger.Tap("TrainMelee2");
    EXPECT_TRUE(ShowsText("Not enough gold"));
    game.finger.Wait(2.1);
    EXPECT_FALSE(ShowsText("Not enough gold"));
    EXPECT_EQ(game.Manager().playerPopulation.Alive(), 1);
}

TEST(Overlay, TheStanceRestsThreeSecondsBetweenChangesButNotInTheLobby) {
    Played game;
    // Three changes follow each other without a wait, two in the lobby and one in battle. Had the
    // lobby changes started a rest, the third would come too early. From defend, three changes end
    // on attack.
    game.finger.Tap("Stance");
    game.finger.Tap("Stance");
    game.finger.Tap("Play");
    game.finger.Tap("Stance");
    EXPECT_TRUE(game.Team(TeamID::PLAYER).IsStateAttack());
    EXPECT_TRUE(ShowsText("ATTACK"));

    // At 2.8 seconds the button still rests, and at 3.1 it must take a press, which puts the limit
    // of three seconds between the two checks.
    game.finger.Wait(2.8);
    EXPECT_FALSE(game.finger.CanTap("Stance"));
    game.finger.Wait(0.3);
    game.finger.Tap("Stance");
    EXPECT_TRUE(game.Team(TeamID::PLAYER).IsStateDefend());
}

TEST(Overlay, TheStanceCountdownLetsPressesThroughWhileATutorialHoldsTime) {
    Played game;
    game.finger.Tap("Play");
    game.finger.Tap("Stance");
    // Game time now stands still, so a rest counted in it would not run out. The press must get
    // through all the same.
    Clock::SetScale(0);
    game.finger.TapWhenReady("Stance", 1);
    EXPECT_TRUE(game.Team(TeamID::PLAYER).IsStateDefend());
}

TEST(Overlay, OnlyATapOnOpenGroundMovesTheSelectedHero) {
    Played game;
    game.finger.Tap("Play");
    Hero& hero = *game.FindHero();
    const Vec3 post = hero.Destination();
    const Vec3 goal{-8, 0, -8};
    // None of these taps may give an order: the ground before the hero is selected, the hero
    // himself twice, and a button. His destination must still be the one he started with.
    game.finger.TapInWorld(goal);
    game.TapOn(hero.Object());
    game.TapOn(hero.Object());
    game.finger.Tap("Stance");
    EXPECT_EQ(hero.Destination(), post);

    // The same spot now counts as an order, which also shows that the second tap on the hero and
    // the stance button left him selected.
    game.finger.TapInWorld(goal);
    game.finger.WaitUntil("the hero's arrival",
                          [&] { return Distance(hero.Position(), goal) < 3; });
    // Tapping a house opens its panel but must not send the hero there, so his destination stays
    // within half a unit of the goal.
    game.TapOn("PlayerRange");
    EXPECT_TRUE(game.finger.CanTap("TrainArcher1"));
    EXPECT_LT(Distance(hero.Destination(), goal), 0.5f);
}

TEST(Overlay, ThePanelsFollowHitPointsAndTheSkillsCharge) {
    Played game;
    game.finger.Tap("Play");
    Tower& keep = game.TowerOf(TeamID::PLAYER, 1);
    // Losing a quarter of the hit points leaves the bar at three quarters.
    keep.TakeData(keep.HP() / 4);
    EXPECT_NEAR(SceneObject::FindAnywhere<InforHouseUI>()->fillHp->Fill(), 0.75f, 0.01f);

    Hero& hero = *game.FindHero();
    game.TapOn(hero.Object());
    const InforHeroUI& panel = *SceneObject::FindAnywhere<InforHeroUI>();
    hero.TakeData(hero.HP() - 1);
    EXPECT_EQ(panel.hpText->Text(), "1");

    hero.OnCommand();
    EXPECT_EQ(panel.fillPow->Fill(), 1);
    // Five seconds take a quarter off the fill, the pace of a fall from full to empty in twenty.
    game.finger.Wait(5);
    EXPECT_NEAR(panel.fillPow->Fill(), 0.75f, 0.01f);
    // The loop starts at 1 because one command was given above, so the commands add up to
    // FullCharge and the bar is full again.
    for (int charge = 1; charge < Skill::FullCharge; ++charge) hero.OnCommand();
    game.finger.Wait(0.1);
    EXPECT_EQ(panel.fillPow->Fill(), 1);
}

TEST(Overlay, AVideoWatchedToItsEndBringsTheHeroBack) {
    for (const bool watched : {true, false}) {
        Played game;
        game.finger.Tap("Play");
        game.TapOn(game.FindHero()->Object());
        TestBattle::Kill(*game.FindHero());
        game.finger.TapWhenReady("Respawn");
        // The hero's panel was open when he fell, and its text must be gone by the time he can be
        // respawned.
        EXPECT_FALSE(ShowsText("SKILL"));

        // Four seconds let the video run to its end, while half a second cuts it short. The hero
        // must be back in the first case and absent in the second, and the offer is gone in both.
        game.finger.Wait(watched ? 4 : 0.5);
        game.finger.Tap("AdClose");
        game.finger.Wait(0.5);
        EXPECT_FALSE(game.finger.CanTap("Respawn"));
        ASSERT_EQ(game.FindHero() != nullptr, watched);
        if (!watched) continue;
        game.TapOn(game.FindHero()->Object());
        EXPECT_TRUE(ShowsText("SKILL"));
    }
}

TEST(Overlay, ByPressesAloneAHeroFallsAndIsRespawned) {
    // Uses the level's own data instead of the edits in Played, and the loss and return of the
    // hero come from presses rather than from direct calls.
    TestBattle battle({.level = 20, .sandbox = false, .start = false});
    Finger finger(battle.host);
    Playtest::StartBattle(finger);
    Playtest::LoseHero(finger);
    EXPECT_FALSE(Playtest::BattleGlance::Take().own.hero);
    finger.Tap("Respawn");
    Playtest::WatchVideo(finger);
    finger.Wait(0.2);
    EXPECT_TRUE(Playtest::BattleGlance::Take().own.hero);
}

TEST(Overlay, PausesResumesAndQuitsKeepingTheViewAngle) {
    Played game;
    game.finger.Tap("Play");
    game.TapOn(game.FindHero()->Object());
    const Vec3 view = Camera::Main()->Position();
    const Area lane = Playtest::ControlNamed("ViewSlider")->area;
    // Dragging from the middle of the slider to its far corner sets the angle to 1, the value that
    // must still be saved after quitting.
    game.finger.Drag(lane.Centre(), lane.max);
    EXPECT_NE(Camera::Main()->Position(), view);

    game.finger.Tap("Pause");
    game.finger.Wait(3);
    EXPECT_TRUE(ShowsText("LEVEL 11"));
    // Three seconds of pause add nothing to the battle's time. The second after Resume then brings
    // it to 1.
    EXPECT_EQ(game.Manager().TimeResult(), 0);
    game.finger.Tap("Resume");
    game.finger.Wait(1);
    EXPECT_EQ(game.Manager().TimeResult(), 1);

    game.finger.Tap("Pause");
    game.finger.TapWhenReady("Quit");
    game.finger.WaitUntil("the menu", [] {
        return Scenes::CurrentIndex() == static_cast<int>(SceneID::LOBBY_SCENE);
    });
    // The battle is left while paused, so the clock must be running at its normal speed again for
    // the menu.
    EXPECT_EQ(Clock::Scale(), 1);
    EXPECT_EQ(UserData::CameraAngle(), 1);
}

TEST(Overlay, TheResultPageOpensThreeSecondsAfterTheEnd) {
    for (const TeamID loser : {TeamID::PLAYER, TeamID::ENEMY}) {
        Played game;
        game.finger.Tap("Play");
        // Felling a side's tower 1 ends the battle against that side. At 2.9 seconds no page is
        // open, though Pause is already out of reach, and at 3.1 the page must be there.
        TestBattle::Kill(game.TowerOf(loser, 1));
        game.finger.Wait(2.9);
        EXPECT_FALSE(game.finger.CanTap("Pause"));
        EXPECT_FALSE(UIManager::Instance()->CurrentPage());
        game.finger.Wait(0.2);
        EXPECT_EQ(UIManager::Instance()->CurrentPage()->GameUI,
                  loser == TeamID::ENEMY ? GameUIPanel::Victory : GameUIPanel::Defeat);
    }
}

TEST(Overlay, TheRushWarningComesBackEveryTwentySeconds) {
    Played game;
    game.finger.Tap("Play");
    game.Manager().battleTimer->rushTime = 9999;
    // The waits add up: the warning shows at 4 seconds, is gone at 6, shows again at 21 and is
    // gone at 26.
    for (const auto& [seconds, shown] : {std::pair{4, true}, {2, false}, {15, true}, {5, false}}) {
        game.finger.Wait(seconds);
        EXPECT_EQ(ShowsText("RUSH TIME"), shown) << seconds;
    }
}

TEST(Overlay, TheUnlockNoticeShowsItsUnitsAndHoldsTheBattle) {
    Played game({540, 960}, 10);
    UserData::IncreaseLevelPlayTimes(10);
    game.finger.Tap("Play");
    game.finger.Wait(2);
    // Three of these units belong on the notice. MELEE_3 is the counterexample, whose name must
    // not appear.
    for (const UnitID unit : {UnitID::MELEE_4, UnitID::ARCHER_4, UnitID::HERO_2, UnitID::MELEE_3}) {
        EXPECT_EQ(ShowsText(GameData::Current().hardData.GetUnitName(unit)),
                  unit != UnitID::MELEE_3);
    }
    // Two seconds have passed since Play, yet the battle's time is still 0. After Close, 1.2
    // seconds count as one whole second.
    EXPECT_EQ(game.Manager().TimeResult(), 0);
    game.finger.Tap("Close");
    game.finger.Wait(1.2);
    EXPECT_EQ(game.Manager().TimeResult(), 1);
}

TEST(Overlay, EveryPanelIsWithinReachOnEveryShapeOfScreen) {
    for (const Vec2 size : {Vec2(540, 960), Vec2(450, 1050), Vec2(768, 1024)}) {
        Played game(size);
        game.finger.Tap("Play");
        for (const auto& [house, unit] : {std::pair{"PlayerBarracks", "Melee1"},
                                          {"PlayerRange", "Archer1"},
                                          {"PlayerCentre", "Miner"}}) {
            game.TapOn(house);
            game.finger.Tap(std::string("Train") + unit);
            EXPECT_EQ(Playtest::OverflowingLabels(), std::vector<std::string>{});
            // Cancelling returns the price and empties the queue, so each house is tried from the
            // same state.
            game.finger.Tap(std::string("Cancel") + unit);
        }
        game.TapOn(game.FindHero()->Object());
        EXPECT_TRUE(ShowsText("SKILL"));
        EXPECT_EQ(Playtest::OverflowingLabels(), std::vector<std::string>{});
    }
}

}  // namespace
