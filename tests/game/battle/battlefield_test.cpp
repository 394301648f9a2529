/*
 * Checks the battlefield that a test battle builds: spawn points, how far towers watch, the search
 * for towers in a region, the mines, and a target whose agent passes a trigger. Some tests measure
 * the layout directly, while others spawn units and run the battle until they reach a state or a
 * place. Layout and mines are reached through static access, not through the TestBattle object.
 */
#include "game/scenes/battle/battlefield.h"

#include <span>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/navigation/agent.h"
#include "game/battle/battle_layers.h"
#include "game/battle/combat/unit_extensions.h"
#include "game/battle/field/mine.h"
#include "game/battle/field/scenery.h"
#include "game/battle/houses/house.h"
#include "game/battle/houses/house_controls.h"
#include "game/battle/teams/team_controller.h"
#include "game/battle/units/miner.h"
#include "game/data/game_data.h"
#include "tests/game_support/test_battle.h"

using enum TeamID;
using testing::ElementsAre;
using testing::IsEmpty;

TEST(Battlefield, EverySpawnPointIsOnOpenGround) {
    TestBattle battle;
    const GameManager& manager = battle.Manager();
    std::vector<Ref<SceneObject>> points = manager.startPlayerCitizenPosition;
    for (const auto& point : manager.begninNpcCityzenPosition) points.push_back(point);
    for (const TeamID team : {PLAYER, ENEMY}) {
        points.push_back(battle.Team(team).heroSpawnPosTF);
        for (const Ref<House>& house : manager.HousesOf(team).houses) {
            points.push_back(house->tfHouse);
        }
    }

    auto& walker = SceneObject::Create("Walker").Add<Agent>();
    for (const Ref<SceneObject>& point : points) {
        walker.PlaceAt(point->Position());
        EXPECT_TRUE(walker.IsOnMesh());
        // Being on the mesh is not enough: if placing the agent shifted it to nearby ground, the
        // point itself would be off the mesh.
        EXPECT_LT(Distance(walker.Position(), point->Position()), 0.01f) << point->Name();
    }
}

TEST(Battlefield, ATowerSeesAsFarAsAnyUnitCanStrikeFromItsCorner) {
    TestBattle battle;
    const Battlefield& field = Battlefield::Current();
    for (const UnitID unit : std::span(AllUnits).subspan(1)) {
        const int topLevel = IsHeroId(unit) ? 6 : 30;
        const auto row = GameData::Current().talentTreeData.GetUpgradeData(unit, topLevel);
        for (const Battlefield::HouseSite& house : field.side.houses) {
            // A corner is farther from the centre than a side: for a size of 4, 2.83 against 2. A
            // unit striking from there at its top level's range must still be within the tower's
            // watch.
            const float toCorner = glm::length(Vec2(house.size / 2));
            EXPECT_LE(toCorner + row->As<SoldierUpgradeData>().attackRange,
                      house.size / 2 + field.watchDistance)
                << NameOf(unit);
        }
    }
}

TEST(Battlefield, ASweepFindsOnlyTheOtherSidesTowersAndEachOnce) {
    TestBattle battle;
    Tower& tower = battle.TowerOf(ENEMY, 0);
    // The team given is the searcher's, so PLAYER finds the enemy tower and ENEMY finds nothing.
    EXPECT_THAT(UnitExtensions::FindTowerInRegionByPhysic(tower.Position(), 1, PLAYER),
                ElementsAre(&tower));
    EXPECT_THAT(UnitExtensions::FindTowerInRegionByPhysic(tower.Position(), 1, ENEMY), IsEmpty());
}

TEST(Mines, KeepTheirAmountHoweverMuchIsDugAndAMinerWithoutOneWaitsAtHome) {
    TestBattle battle;
    std::vector<Ref<Mine>>& mines = MineManager::staticScript->playerMines;
    // This leaves a single mine for two miners, so the second one to spawn has none.
    mines.resize(1);
    Mine& mine = *mines.front();
    mine.Init(5);
    mine.Increase(3);
    mine.Decrease();

    auto& digger = battle.Spawn<Miner>(UnitID::MINER, PLAYER, {-8, -35});
    auto& idler = battle.Spawn<Miner>(UnitID::MINER, PLAYER, {8, -35});
    ASSERT_TRUE(battle.RunUntil([&] { return digger.CurrentProduction() >= digger.maxProducty; }));
    // 5 + 3 - 1 = 7, and digging a full load leaves that amount as it was.
    EXPECT_EQ(mine.maxProduction, 7);
    EXPECT_EQ(idler.CurrentUnitState(), &idler.UnitMoveBackHouseState());
    EXPECT_TRUE(battle.log.Contains("My team ran out resource"));
}

TEST(Scenery, ATargetCallsItsAgentThroughATriggerThatRemembersWhoIsInside) {
    TestBattle battle;
    Soldier& walker = battle.SpawnDummy(ENEMY, {-10, -10});
    Ref<OnExitTrigger> gate;
    Assemble([&] {
        SceneObject& goal = SceneObject::Create("Goal");
        goal.SetPosition({10, 0, -10});
        goal.Add<Target>().agent = walker.navMeshAgent;

        SceneObject& halfway = SceneObject::Create("Gate");
        halfway.SetPosition({0, 0, -10});
        halfway.SetLayer(BattleLayers::PlayerField);
        halfway.Add<SphereCollider>().role = ColliderRole::Trigger;
        gate = halfway.Add<OnExitTrigger>();
    });

    // The walker goes from x -10 to the goal at x 10, past the gate at 0. It must be listed while
    // inside and gone from the list by x 9.
    ASSERT_TRUE(battle.RunUntil([&] { return !gate->enterColliders.empty(); }));
    EXPECT_THAT(gate->enterColliders, ElementsAre(walker.collider));
    ASSERT_TRUE(battle.RunUntil([&] { return walker.Position().x > 9; }));
    EXPECT_THAT(gate->enterColliders, IsEmpty());
}
