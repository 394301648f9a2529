/*
 * Runs soldiers, towers, health bars and miners in a simulated battle, from a single guard up to
 * two armies of fifty. A typical test spawns units, lets the battle run until a condition holds,
 * and then checks state, target, health or gold. Dead units go back to a pool and may return on
 * the other side, which the test of a target's single life depends on.
 */
#include <algorithm>
#include <map>
#include <set>

#include <gtest/gtest.h>

#include "engine/base/error.h"
#include "game/battle/teams/team_area.h"
#include "game/battle/teams/team_controller.h"
#include "game/battle/units/health_bar.h"
#include "game/battle/units/miner.h"
#include "game/battle/wallets.h"
#include "tests/game_support/test_battle.h"

using enum TeamID;

TEST(Soldiers, HoldTheirLineFightInvadersAndReturn) {
    TestBattle battle;
    Soldier& guard = battle.Spawn(UnitID::MELEE_2, PLAYER, {-15, -21});
    const Vec3 post = TeamArea::Instance()->GetPos(guard, PLAYER, guard.standingGroup);
    const auto isAtPost = [&] { return Distance(guard.Position(), post) <= guard.BodySize(); };
    ASSERT_TRUE(battle.RunUntil(isAtPost));

    Soldier& invader = battle.SpawnDummy(ENEMY, {15, -15});
    invader.SetHP(3 * guard.Damage());
    ASSERT_TRUE(battle.RunUntil([&] { return !invader.IsAlive(); }));
    EXPECT_FALSE(isAtPost());
    EXPECT_TRUE(battle.RunUntil(isAtPost));
    EXPECT_EQ(guard.Target(), nullptr);
}

TEST(Soldiers, OneTrainedWhileAHouseIsAttackedGoesForTheAttacker) {
    TestBattle battle;
    battle.Team(ENEMY).Attack();
    Soldier& raider = battle.Spawn(UnitID::MELEE_1, ENEMY, {-15, -19});
    ASSERT_TRUE(battle.RunUntil([&] { return !battle.TowerOf(PLAYER, 0).Attackers().empty(); }));

    // A decoy: it stands under 4 units from the rescuer, much nearer than where the raider began,
    // so choosing by distance would pick the wrong one.
    battle.SpawnDummy(ENEMY, {12, -19});
    Soldier& rescuer = battle.Spawn(UnitID::MELEE_4, PLAYER, {15, -21});
    battle.Step(2);
    EXPECT_EQ(rescuer.CurrentUnitState(), &rescuer.UnitRescureBuildingState());
    EXPECT_EQ(rescuer.Target(), &raider);

    TestBattle::Kill(raider);
    // The decoy is still alive, so the alarm ends with the attacker and not with the last enemy
    // nearby.
    EXPECT_FALSE(rescuer.IsHouseUnderAttack());
}

TEST(Soldiers, PickTheirTargetByTheirRuleAndTheEarlierOfEquals) {
    TestBattle battle;
    Soldier& seeker = battle.SpawnDummy(PLAYER, {0, 30});
    EXPECT_EQ(seeker.SeekEnemyTarget(), seeker.FindOpponentTower());
    EXPECT_EQ(seeker.FindOpponentTower()->towerType, TowerType::TRAINER);

    std::vector<Soldier*> enemies;
    for (const auto [x, hp] : {std::pair{9, 10}, {4, 50}, {-4, 10}, {12, 90}, {-12, 90}}) {
        enemies.push_back(&battle.SpawnDummy(ENEMY, {x, 20}));
        enemies.back()->SetHP(hp);
    }
    // The first three rules each meet a tie: x 4 and -4 are equally near, entries 0 and 2 both
    // have 10 health, and entries 3 and 4 both have 90. The one spawned earlier must win.
    for (const auto [rule, expected] : {std::pair{AttackType::Nearest, enemies[1]},
                                        {AttackType::LowHP, enemies[0]},
                                        {AttackType::HighHP, enemies[3]},
                                        {AttackType::InRegion, nullptr}}) {
        seeker.findTargetType = rule;
        EXPECT_EQ(seeker.SeekEnemyTarget(), expected) << NameOf(rule);
    }
}

TEST(Soldiers, ATargetIsGoodForOneLifeOnly) {
    TestBattle battle;
    Soldier& hunter = battle.SpawnDummy(PLAYER, {0, -10});
    Soldier& prey = battle.SpawnDummy(ENEMY, {0, -5});
    battle.Step(2);
    hunter.SetTarget(hunter.FirstEnemyInView());
    TestBattle::Kill(prey);
    EXPECT_FALSE(hunter.HasEnemyInViewRange());
    battle.Run(2.1);
    // A dead target is still handed out until its object is reused. The loop below spawns
    // team-mates until the pool returns this same object alive, and from then on the target must
    // read as null.
    EXPECT_EQ(hunter.Target(), &prey);

    while (!prey.IsAlive()) battle.SpawnDummy(PLAYER, {0, -20});
    EXPECT_EQ(hunter.Target(), nullptr) << "it came back as a team-mate";
}

TEST(Soldiers, TwoArmiesOfFiftyCrossTheRiverAndFightWithNoneStuck) {
    TestBattle battle;
    for (const TeamID team : {PLAYER, ENEMY}) {
        const float side = team == PLAYER ? -1 : 1;
        // For the player i % 8 picks entries 1 to 8 of AllUnits; for the enemy it is halved, which
        // leaves entries 1 to 4.
        for (int i = 0; i < 50; ++i) {
            // The player's are stronger, so that they also have to get through to the houses.
            const UnitID unit = At(AllUnits, 1 + i % 8 / (team == PLAYER ? 1 : 2));
            // Rows of 13 stand three apart, from x -18 to 18. The last unit, number 49, falls in
            // row 3, at z -17 or 17.
            const int row = i / 13;
            battle.Spawn(unit, team, {(i % 13 - 6) * 3, side * static_cast<float>(8 + row * 3)});
        }
        battle.Team(team).Attack();
    }

    // Stuck is neither getting anywhere nor striking for eight seconds.
    struct Progress {
        Vec3 position;
        double time;
    };
    std::map<const Soldier*, Progress> last;
    double longestStall = 0;
    const bool ended = battle.RunUntil(
        [&] {
            for (const TeamID team : {PLAYER, ENEMY}) {
                for (const Ref<Soldier>& unit : battle.Units(team)) {
                    const Progress now{unit->Position(), Clock::Now()};
                    // Stores the first sighting and leaves an existing entry untouched, so seen
                    // holds the last moment of progress.
                    Progress& seen = last.try_emplace(unit.Get(), now).first->second;
                    const UnitSubstate* step = unit->CurrentUnitState()->CurrentSubstate();
                    const bool strikes = dynamic_cast<const AttackEnemyState*>(step) != nullptr;
                    // Distance is measured from the place of the last progress, so pacing to and
                    // fro within 3 units still counts as a stall.
                    if (strikes || Distance(seen.position, now.position) > 3) seen = now;
                    longestStall = std::max(longestStall, now.time - seen.time);
                }
            }
            return battle.Winner().has_value();
        },
        200);

    EXPECT_TRUE(ended);
    EXPECT_LT(longestStall, 8);
    EXPECT_GT(battle.Manager().Killed(), 40);
}

TEST(Soldiers, LeaveAFallenTowerForTheNextUntilTheKeyTowerFalls) {
    for (const UnitID unit :
         {UnitID::MELEE_4, UnitID::ARCHER_2, UnitID::ARCHER_3, UnitID::ARCHER_4}) {
        SCOPED_TRACE(NameOf(unit));
        TestBattle battle({.fps = 30});
        for (int i = 0; i < 8; ++i) battle.Spawn(unit, PLAYER, {-20 + 2 * i, 0});
        battle.Team(PLAYER).Attack();

        std::set<TowerState> stages;
        EXPECT_TRUE(battle.RunUntil(
            [&] {
                // Sampled throughout the battle because the low-health stage is passed on the way
                // to zero and cannot be seen once the tower has fallen.
                stages.insert(battle.TowerOf(ENEMY, 2).GetTowerState());
                return battle.Winner().has_value();
            },
            120));
        EXPECT_EQ(battle.Winner(), PLAYER);
        EXPECT_EQ(battle.TowerOf(ENEMY, 2).HP(), 0);
        EXPECT_TRUE(stages.contains(TowerState::LowHP)) << "the nearest house goes first";
    }
}

TEST(HealthBars, ShowOnAHitFadeLaterAndAreNeverShared) {
    TestBattle battle;
    Soldier& unit = battle.Spawn(UnitID::MELEE_1, PLAYER, {-15, -21});
    const HealthBar& bar = *unit.GetHealthBar();
    EXPECT_FALSE(bar.IsShown());

    unit.TakeData(1);
    // Still shown at 2.9 s and hidden at 3.1 s, the bar stays for about three seconds after the
    // hit.
    battle.Run(2.9);
    EXPECT_TRUE(bar.IsShown());
    EXPECT_LT(Distance(bar.tf->Position(), unit.heathBarTransform->Position()), 1e-4f);
    // The bar follows the unit without being its child in the scene.
    EXPECT_FALSE(bar.Object().IsWithin(unit.Object()));
    battle.Run(0.2);
    EXPECT_FALSE(bar.IsShown());

    std::set<const HealthBar*> bars{&bar};
    // The dummies are all in use at once, so together with the first unit they must hold 101
    // different bars.
    for (int i = 0; i < 100; ++i) bars.insert(battle.SpawnDummy(PLAYER, {0, -10}).GetHealthBar());
    EXPECT_EQ(bars.size(), 101);
}

TEST(Miners, TakeTheMinesInTurnAndDeliverWholeLoads) {
    TestBattle battle;
    for (const TeamID team : {PLAYER, ENEMY}) {
        const float z = team == PLAYER ? -35 : 35;
        BattleWallet& wallet = BattleWallet::Of(team);
        wallet.InitGold(0);
        std::vector<int> mines;
        int load = 0;
        for (int i = 0; i < 3; ++i) {
            const auto& miner = battle.Spawn<Miner>(UnitID::MINER, team, {8 + 2 * i, z});
            mines.push_back(miner.TargetMine());
            load = miner.maxProducty;
        }
        // Two mines are taken alternately, so the third miner goes back to mine 0.
        EXPECT_EQ(mines, (std::vector{0, 1, 0}));
        EXPECT_TRUE(battle.RunUntil([&] { return wallet.Gold() >= 6 * load; }, 30));
        // Gold started at zero, so a remainder would mean that a partial load was paid in.
        EXPECT_EQ(wallet.Gold() % load, 0);
    }
}

TEST(Miners, OneKilledOnItsWayHomeDeliversAndOneKilledDiggingDoesNot) {
    for (const bool homebound : {true, false}) {
        TestBattle battle;
        BattleWallet::Of(PLAYER).InitGold(0);
        auto& miner = battle.Spawn<Miner>(UnitID::MINER, PLAYER, {-8, -35});
        // A full load means the miner has turned for home; half of one means it is still digging.
        const int load = homebound ? miner.maxProducty : miner.maxProducty / 2;
        ASSERT_TRUE(battle.RunUntil([&] { return miner.CurrentProduction() >= load; }));
        TestBattle::Kill(miner);
        battle.Run(3);
        EXPECT_EQ(BattleWallet::Of(PLAYER).Gold(), homebound ? load : 0);
        EXPECT_EQ(battle.Manager().playerMiner.Total(), 0);
    }
}
