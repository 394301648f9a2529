/*
 * Drives heroes through guarding, moving, selection and queued skills. Orders reach a hero by
 * direct calls, by finger taps on it and on the ground, or from HeroAI, which leads the enemy's
 * hero. The battle is then run for a time or until a condition holds, and the hero's state,
 * position or destination is checked. The player's half lies at negative z and the enemy's at
 * positive z, which the autopilot checks rely on.
 */
#include <gtest/gtest.h>

#include "game/battle/computer/hero_ai.h"
#include "game/battle/skills/skill_command.h"
#include "game/battle/teams/team_controller.h"
#include "game/battle/units/hero.h"
#include "game/data/game_data.h"
#include "game/scenes/battle/battlefield.h"
#include "tests/game_support/test_battle.h"
#include "tools/playtest/driver/finger.h"

using enum TeamID;

namespace {

bool IsAt(const Hero& hero, Vec3 point) { return Distance(hero.Position(), point) < 1.5f; }

}  // namespace

TEST(Heroes, GuardTheirPointAndIgnoreWhatIsBeyondTheirView) {
    TestBattle battle;
    auto& hero = battle.Spawn<Hero>(UnitID::HERO_2, PLAYER, {0, -15});
    const Vec3 point = hero.Position();
    // One unit past the view range as measured from the guarded point at z -15.
    const Soldier& beyond = battle.SpawnDummy(ENEMY, {0, -14 + hero.ViewRange()});
    Soldier& inside = battle.SpawnDummy(ENEMY, {10, -15});
    const int fullHp = beyond.HP();
    // Two blows are enough, so the hero has to leave its point, finish the fight and walk back
    // within the five seconds below.
    inside.SetHP(2 * hero.Damage());

    ASSERT_TRUE(battle.RunUntil([&] { return !inside.IsAlive(); }));
    EXPECT_FALSE(IsAt(hero, point));
    battle.Run(5);
    EXPECT_TRUE(IsAt(hero, point));
    EXPECT_EQ(beyond.HP(), fullHp);
}

TEST(Heroes, KeepQueuedSkillsUntilTheyArriveThenUseThemInARow) {
    TestBattle battle;
    auto& hero = battle.Spawn<Hero>(UnitID::HERO_1, PLAYER, {-18, -15});
    hero.OrderMove({18, 0, -15});
    // The commands come while the hero still has 36 units to walk, so none may be used before it
    // stands in its defence area.
    for (int i = 0; i < 8; ++i) hero.OnCommand();

    const auto usesSkill = [&] {
        return hero.CurrentUnitState() == &hero.GetHeroExecuteSkillState();
    };
    ASSERT_TRUE(battle.RunUntil(usesSkill));
    EXPECT_TRUE(hero.IsEnterDefenceArea());
    const double began = Clock::Now();
    ASSERT_TRUE(battle.RunUntil([&] { return !usesSkill(); }));
    // Timed as one unbroken stay in the skill state; leaving it between two uses would end the
    // wait early.
    EXPECT_NEAR(Clock::Now() - began, 2.8, 0.1);
}

TEST(Heroes, OnlyThePlayersIsSelectableAndMournedWhicheverSideHadTheObjectBefore) {
    TestBattle battle;
    int mourned = 0;
    battle.Manager().HeroJustDieEvent.Add([&] { ++mourned; });
    LevelData& level = battle.Manager().PlayingLevelData();
    level.playerHeroId = level.npcHeroId = UnitID::HERO_1;

    // The order covers the four handovers: enemy to enemy, enemy to player, player to player and
    // player to enemy. Both sides use HERO_1, so they can be given the same object.
    for (const TeamID team : {ENEMY, ENEMY, PLAYER, PLAYER, ENEMY}) {
        team == PLAYER ? battle.Manager().SpawnPlayerHero() : battle.Manager().SpawnEnemyHero();
        auto& hero = *battle.Units(team).front().As<Hero>();
        EXPECT_EQ(hero.selectionWrapperGO->IsActive(), team == PLAYER);
        EXPECT_EQ(hero.viewRangeGO->IsActive(), team == PLAYER);
        EXPECT_EQ(HeroAI::Instance()->GetHero(), team == ENEMY ? &hero : nullptr);
        TestBattle::Kill(hero);
        battle.Run(2.1);
    }
    EXPECT_EQ(mourned, 2);
}

TEST(Heroes, OneThatDiedSelectedCanBeSelectedInEachLaterLife) {
    TestBattle battle;
    Finger finger(battle.host);
    for (int life = 0; life < 4; ++life) {
        auto& hero = battle.Spawn<Hero>(UnitID::HERO_1, PLAYER, {0, -15});
        // From the second life on, this shows that the mark of the hero that died selected was not
        // carried over.
        EXPECT_FALSE(hero.selectionMark->IsActive());
        finger.TapInWorld(hero.Position() + Axis::Up * 3.0f);
        EXPECT_TRUE(hero.selectionMark->IsActive()) << "life " << life;
        TestBattle::Kill(hero);
        battle.Run(2.1);
        EXPECT_EQ(battle.Manager().selection->Selection(), nullptr);
    }
}

TEST(Heroes, OneSentBeyondTheEdgeOfTheFieldStandsGuardAtTheEdge) {
    TestBattle battle({.size = {720, 960}});
    Finger finger(battle.host);
    auto& hero = battle.Spawn<Hero>(UnitID::HERO_2, PLAYER, {0, -15});
    finger.TapInWorld(hero.Position() + Axis::Up * 3.0f);

    const float edge = Battlefield::Current().halfWidth;
    // The first tap selected the hero, so this one is a move order. Its goal is out of reach, and
    // the hero has to settle in its guard state near the edge instead of moving for ever.
    finger.TapInWorld({-edge - hero.ViewRange(), 0, 8});
    ASSERT_EQ(hero.CurrentUnitState(), &hero.GetHeroMoveToPositionState());
    battle.Run(10);
    EXPECT_EQ(hero.CurrentUnitState(), &hero.GetHeroAreaDefendState());
    EXPECT_NEAR(hero.Position().x, -edge, 2.5);
}

TEST(Heroes, FourSkillCommandsQueueOneUse) {
    TestBattle battle({.start = false});
    auto& hero = battle.Spawn<Hero>(UnitID::HERO_1, PLAYER, {0, -15});
    for (int press = 1; press <= 4; ++press) {
        TestSkillCommand(hero).Execute();
        // Integer division gives 0 for the first three presses and 1 at the fourth.
        EXPECT_EQ(hero.GetHeroSkillQueue().GetSkillCount(0), press / 4);
    }
    EXPECT_TRUE(battle.log.Contains("just fire skill"));
}

TEST(HeroAutopilot, InAttackStanceGoesForAnEnemyOrAnywhereInThePlayersHalf) {
    TestBattle battle;
    const auto& hero = battle.Spawn<Hero>(UnitID::HERO_2, ENEMY, {0, 20});
    const Soldier& prey = battle.SpawnDummy(PLAYER, {5, -10});
    battle.Team(ENEMY).Attack();
    int atThePrey = 0;
    for (int order = 0; order < 200; ++order) {
        HeroAI::Instance()->MoveRandom();
        atThePrey += hero.Destination() == prey.Position();
        EXPECT_LT(hero.Destination().z, 0);
    }
    // An even chance gives 100 of 200 with a standard deviation of about 7, so 25 either way is
    // wide enough for ordinary luck.
    EXPECT_NEAR(atThePrey, 100, 25);
}

TEST(HeroAutopilot, ASecondOrderDuringAMoveIsFollowed) {
    TestBattle battle;
    const auto& hero = battle.Spawn<Hero>(UnitID::HERO_2, ENEMY, {0, 20});
    HeroAI::Instance()->Move({-18, 0, 5});
    battle.Run(0.5);
    const Vec3 second{18, 0, 5};
    // Given half a second into a move to the other side, with 10 s to turn round and arrive.
    HeroAI::Instance()->Move(second);
    EXPECT_TRUE(battle.RunUntil([&] { return IsAt(hero, second); }, 10));
}

TEST(HeroAutopilot, RoamsItsOwnHalfAndRushesToAnAttackedHouse) {
    TestBattle battle;
    HeroAI::Instance()->SetEnabled(true);
    const auto& hero = battle.Spawn<Hero>(UnitID::HERO_2, ENEMY, {0, 20});
    int orders = 0;
    for (int second = 0; second < 60; ++second) {
        const Vec3 before = hero.Destination();
        battle.Run(1);
        orders += hero.Destination() != before;
        EXPECT_GT(hero.Destination().z, 0);
    }
    EXPECT_GT(orders, 5);

    Soldier& raider = battle.SpawnDummy(PLAYER, {15, 20});
    battle.Step(2);
    battle.TowerOf(ENEMY, 0).MarkAsAttacker(&raider);
    ASSERT_TRUE(hero.IsHouseUnderAttack());
    const int fullHp = raider.HP();
    EXPECT_TRUE(battle.RunUntil([&] { return raider.HP() < fullHp; }, 20));
}
