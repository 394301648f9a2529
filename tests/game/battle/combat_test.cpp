/*
 * Stages small battles and compares the health lost by dummies at chosen points with what an
 * attack, a projectile or a hero's skill should deal. A test usually spawns the attacker at z -10,
 * places Targets around it, triggers one attack and runs the clock before reading the losses in
 * the order of the points. Attackers called by hand are first parked in their win state, so that
 * the damage counted comes from that call.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/battle/combat/attacks.h"
#include "game/battle/combat/projectiles.h"
#include "game/battle/pools/pool_containers.h"
#include "game/battle/skills/spare_skills.h"
#include "game/battle/skills/spear_throw_skill.h"
#include "game/battle/skills/spray_arrow_skill.h"
#include "game/battle/teams/team_controller.h"
#include "game/battle/units/health_bar.h"
#include "game/battle/units/hero.h"
#include "game/scenes/templates/projectile_templates.h"
#include "tests/game_support/test_battle.h"

using enum TeamID;
using testing::ElementsAre;

namespace {

/// Dummies of the computer's, and what each has lost.
class Targets {
public:
    // Needs at least one point, since the full health is read from the first dummy and serves as
    // the starting value for all of them.
    Targets(TestBattle& battle, std::initializer_list<Vec2> points) {
        for (const Vec2 point : points) dummies.push_back(&battle.SpawnDummy(ENEMY, point));
        fullHp = dummies.front()->HP();
    }

    Soldier& First() const { return *dummies.front(); }

    std::vector<int> Losses() const {
        std::vector<int> losses;
        losses.reserve(dummies.size());
        for (const Soldier* dummy : dummies) losses.push_back(fullHp - dummy->HP());
        return losses;
    }

private:
    std::vector<Soldier*> dummies;
    int fullHp = 0;
};

/// A hero that faces up the field and leaves the decisions to the test.
Hero& SpawnStillHero(TestBattle& battle, UnitID id) {
    auto& hero = battle.Spawn<Hero>(id, PLAYER, {0, -10});
    hero.ChangeState(hero.WinState());
    return hero;
}

template <class Skill>
Skill& SkillOf(const Hero& hero) {
    // The cast to a reference throws when the hero carries another skill, so a test cannot go on
    // with the wrong type.
    return dynamic_cast<Skill&>(*hero.GetAttackSystemByID(IHero::SkillAttackId));
}

}  // namespace

TEST(Attacks, EveryUnitDealsItsDamageOnceACycleAtAnyFrameRate) {
    for (const int fps : {20, 144}) {
        TestBattle battle({.fps = fps});
        battle.Team(PLAYER).Attack();
        for (const UnitID id : std::span(AllUnits).subspan(1)) {
            SCOPED_TRACE(fmt::format("{} at {} fps", NameOf(id), fps));
            Soldier& unit = battle.Spawn(id, PLAYER, {0, -10});
            const Targets target(battle, {{1, 0}});
            const auto lost = [&] { return target.Losses().front(); };

            ASSERT_TRUE(battle.RunUntil([&] { return lost() > 0; }));
            EXPECT_EQ(lost(), unit.Damage());
            const double firstBlow = Clock::Now();
            ASSERT_TRUE(battle.RunUntil([&] { return lost() > unit.Damage(); }));
            EXPECT_EQ(lost(), 2 * unit.Damage());
            // The tolerance leaves room for two frames of 0.05 s at 20 fps.
            EXPECT_NEAR(Clock::Now() - firstBlow, unit.AttakSpeed(), 0.11);

            // The battle is shared by all units at one frame rate, so both fighters are cleared
            // away before the next pair takes the same places.
            TestBattle::Kill(unit);
            TestBattle::Kill(target.First());
            battle.Run(2.5);
        }
    }
}

TEST(Attacks, AnArrowStopsAtTheFirstEnemyAndPassesThroughFriends) {
    TestBattle battle;
    Soldier& archer = battle.Spawn(UnitID::ARCHER_3, PLAYER, {0, -10});
    archer.ChangeState(archer.WinState());
    const Soldier& comrade = battle.SpawnDummy(PLAYER, {0, -7});
    const int comradeHp = comrade.HP();
    // The archer aims at the dummy at z 0, listed first, yet the one at z -3 stands in the way and
    // takes the damage. The comrade at z -7 is passed before either.
    const Targets targets(battle, {{0, 0}, {0, -3}});
    archer.SetTarget(&targets.First());
    archer.Attack();
    battle.Run(1);

    EXPECT_THAT(targets.Losses(), ElementsAre(0, archer.Damage()));
    EXPECT_EQ(comrade.HP(), comradeHp);
}

TEST(Attacks, AShellHurtsAllWithinItsRadiusOfWhereTheTargetStood) {
    TestBattle battle;
    Soldier& catapult = battle.Spawn(UnitID::ARCHER_4, PLAYER, {0, -10});
    catapult.ChangeState(catapult.WinState());
    // The impact is at x 0, so 3.95 to one side is hurt and 4.05 to the other is not, which pins
    // the radius between the two. The last dummy lies under the flight path, 6 short of the
    // impact.
    const Targets targets(battle, {{0, 2}, {3.95f, 2}, {-4.05f, 2}, {0, -4}});
    catapult.SetTarget(&targets.First());
    catapult.Attack();
    battle.Run(2);

    const int damage = catapult.Damage();
    EXPECT_THAT(targets.Losses(), ElementsAre(damage, damage, 0, 0));
}

TEST(Attacks, AReleasedProjectileNeitherLandsNorSteersItsNextLife) {
    TestBattle battle;
    Soldier& shooter = battle.SpawnDummy(PLAYER, {0, -10});
    const Targets target(battle, {{0, 0}});
    Projectile& shell = Projectile::Take(ProjectileTemplate("boulder"), {0, 2, -10}, shooter, 50);
    shell.FlyInArc(target.First().Position(), 5, 1);
    battle.Run(0.5);
    // Given back in mid-flight: the second that follows would show a flight still moving the
    // shell, or a landing still dealing its 50.
    ReleaseTo<GameUnitPoolContainer>(shell);

    const Vec3 releasedAt = shell.Position();
    battle.Run(1);
    EXPECT_EQ(shell.Position(), releasedAt);
    EXPECT_THAT(target.Losses(), ElementsAre(0));
}

TEST(Attacks, TheBarOfAShellsVictimShowsOverItFromTheFirstFrame) {
    TestBattle battle;
    Soldier& shooter = battle.SpawnDummy(PLAYER, {0, -10});
    const Soldier& victim = battle.SpawnDummy(ENEMY, {0, 20});
    // Moved after spawning, so that a bar still placed by the spawn point would be about 22 units
    // off.
    victim.Object().SetPosition({10, 0, 0});
    battle.Step();
    Projectile::Take(ProjectileTemplate("boulder"), {0, 2, -10}, shooter, 1)
        .FlyInArc(victim.Position(), 5, 0.5f);

    const HealthBar& bar = *victim.GetHealthBar();
    ASSERT_TRUE(battle.RunUntil([&] { return bar.IsShown(); }));
    EXPECT_LT(Distance(bar.tf->Position(), victim.heathBarTransform->Position()), 0.01f);
}

TEST(Skills, AFanOfOneArrowFliesStraightAhead) {
    TestBattle battle;
    auto& skill = SkillOf<SprayArrowSkill>(SpawnStillHero(battle, UnitID::HERO_1));
    skill.angle = 90;
    skill.numberOfRay = 1;
    // From the hero at z -10 the first point lies 45 degrees to the left, where a 90 degree fan
    // has its outer arrow. A single arrow has no gaps to share the angle among and must take the
    // middle.
    const Targets targets(battle, {{-9, -1}, {0, 3}});
    skill.Attack(0);
    battle.Run(1);
    EXPECT_THAT(targets.Losses(), ElementsAre(0, skill.damage));
}

TEST(Skills, TheArrowStormLandsFifteenAhead) {
    TestBattle battle;
    auto& skill = SpawnStillHero(battle, UnitID::HERO_1).Object().Add<ArrowStormSkill>();
    skill.spearTemplate = ProjectileTemplate("boulder");
    skill.speed = 50;
    const Targets targets(battle, {{0, -3}, {0, 5}});
    skill.Attack(0);
    battle.Run(1.5);
    EXPECT_THAT(targets.Losses(), ElementsAre(0, skill.damage));
}

TEST(Skills, TheFanSpreadsItsArrowsEvenly) {
    for (const UnitID id : {UnitID::HERO_1, UnitID::HERO_3}) {
        TestBattle battle;
        auto& skill = SkillOf<SprayArrowSkill>(SpawnStillHero(battle, id));
        skill.angle = 90;
        skill.numberOfRay = 3;
        // Three arrows over 90 degrees go at -45, 0 and 45, where the first three dummies stand.
        // The fourth is at about 23 degrees, in a gap, and the fifth is behind the hero.
        const Targets targets(battle, {{-9, -1}, {0, 3}, {9, -1}, {5, 2}, {0, -16}});
        skill.Attack(0);
        battle.Run(1);
        EXPECT_THAT(targets.Losses(), ElementsAre(skill.damage, skill.damage, skill.damage, 0, 0));
    }
}

TEST(Skills, TheSpearPiercesALineAndWeakensWithEachVictim) {
    TestBattle battle({.fps = 20});
    auto& skill = SkillOf<SpearThrowSkill>(SpawnStillHero(battle, UnitID::HERO_2));
    skill.damage = 100;
    const Targets targets(battle, {{0, -6}, {0, -3}, {0, 0}, {0, 3}, {0, 6}, {0, 14}, {6, 0}});
    skill.Attack(0);
    battle.Run(1);
    // Each victim takes four fifths of the previous damage, rounded up and carried on rounded: 64
    // gives 51.2, so 52, and 52 gives 41.6, so 42. Without the carried rounding the fifth would be
    // 41.
    EXPECT_THAT(targets.Losses(), ElementsAre(100, 80, 64, 52, 42, 0, 0));
    EXPECT_EQ(SceneObject::FindAnywhere<Spear>(Search::Everything), nullptr);
}

TEST(Skills, TheGoldenSlashCutsOncePerUse) {
    TestBattle battle;
    Hero& hero = SpawnStillHero(battle, UnitID::HERO_2);
    SceneObject& blade = hero.Object().AddChild("Blade");
    blade.SetActive(false);
    blade.Add<Blade>().damage = 7;
    auto& edge = blade.Add<SphereCollider>();
    edge.role = ColliderRole::Trigger;
    edge.radius = 4;
    auto& skill = hero.Object().Add<GoldenSlashSkill>();
    skill.bladeGO = blade;

    // The radius of 4 reaches the dummy 3 away and not the one 10 away. Two uses of 7 make 14, and
    // a repeated cut during the 0.2 s of a use would push it higher.
    const Targets targets(battle, {{0, -7}, {0, 0}});
    for (int use = 0; use < 2; ++use) {
        skill.Attack(0);
        battle.Run(0.2);
    }
    EXPECT_THAT(targets.Losses(), ElementsAre(14, 0));
}

TEST(Skills, EveryFourthBlowOfAHeroQueuesOneUse) {
    TestBattle battle;
    auto& hero = battle.Spawn<Hero>(UnitID::HERO_2, PLAYER, {0, -10});
    const Targets target(battle, {{0, -7}});
    std::vector<int> blows;
    int lostBefore = 0;
    target.First().DamagedEvent.Add([&] {
        const int lost = target.Losses().front();
        blows.push_back(lost - std::exchange(lostBefore, lost));
    });
    ASSERT_TRUE(battle.RunUntil([&] { return blows.size() == 6; }));

    const int blow = hero.Damage();
    const int skill = SkillOf<SpearThrowSkill>(hero).damage;
    // The fourth blow queues the skill, which lands as the fifth; the sixth is plain again, so one
    // use was queued.
    EXPECT_THAT(blows, ElementsAre(blow, blow, blow, blow, skill, blow));
    // The listener holds references to locals that are destroyed before the battle, so it is taken
    // off first.
    target.First().DamagedEvent.RemoveAll();
}
