/*
 * Walks agents over a field 44 wide and 84 deep and checks their paths, clamping, pausing and
 * crowding. The fixture lays the mesh before each test, which then adds its own walls and agents.
 * Tests of one or two agents give an order and let the host run; the crowd tests drive whole
 * armies through a helper that renews each order every frame until all have stopped. The expected
 * places follow from the edges of walls and field, kept clear by 0.5.
 */
#include "engine/navigation/agent.h"

#include <algorithm>
#include <vector>

#include "engine/navigation/navigation_mesh.h"
#include "engine/navigation/obstacle.h"
#include "engine/physics/collider.h"
#include "tests/support/engine_test.h"

namespace {

class AgentTest : public EngineTest {
protected:
    AgentTest() { LayField(); }

    static void LayField() { SceneObject::Create("Field").Add<NavigationMesh>().size = {44, 84}; }

    static Obstacle& Wall(Vec3 position, float width) {
        SceneObject& wall = SceneObject::Create("Wall");
        wall.SetPosition(position);
        wall.Add<BoxCollider>().size = {width, 2, 4};
        return wall.Add<Obstacle>();
    }

    static Agent& Spawn(Vec3 position) {
        auto& agent = SceneObject::Create("Walker").Add<Agent>();
        agent.Object().SetPosition(position);
        agent.speed = 5;
        return agent;
    }

    /// In lines of 13, from `front` away from the middle of the field.
    static std::vector<Agent*> Army(int count, float front) {
        std::vector<Agent*> army;
        for (int i = 0; i < count; ++i) {
            const int line = i / 13;
            army.push_back(&Spawn({(i % 13 - 6) * 3, 0, front + std::copysign(line * 2, front)}));
        }
        return army;
    }

    /// Orders each on every frame and stops it on arrival, as soldiers are. True when all arrived.
    bool March(const std::vector<Agent*>& agents, const std::function<Vec3(int)>& destination,
               double limitSeconds) {
        return host->RunUntil(
            [&] {
                for (int i = 0; Agent * agent : agents) {
                    // Asked for before the check below, so that i keeps in step with the agents
                    // even when stopped ones are skipped.
                    const Vec3 point = destination(i++);
                    if (agent->IsStopped()) continue;
                    agent->GoTo(point);
                    // GoTo has just renewed the path, so this distance belongs to the point of
                    // this frame.
                    if (agent->RemainingDistance() <= agent->radius) agent->Stop();
                }
                return std::ranges::all_of(agents, &Agent::IsStopped);
            },
            limitSeconds);
    }
};

TEST_F(AgentTest, WalksAtItsSpeedFacingItsWayAndComesToRestOnTheSpot) {
    // From 0.2 above the ground the straight distance would be 10.002, outside the tolerance
    // below, so height must not count.
    Agent& agent = Spawn({0, 0.2f, 0});
    EXPECT_EQ(agent.RemainingDistance(), 0);
    agent.GoTo({-10, 0, 0});
    EXPECT_NEAR(agent.RemainingDistance(), 10, 1e-3f);
    host->Run(1);
    EXPECT_LT(Distance(agent.Velocity(), {-5, 0, 0}), 0.01f);
    EXPECT_LT(Distance(agent.Object().Forward(), {-1, 0, 0}), 0.01f);
    // Ten units at speed 5 take 2 seconds, and 2.5 have passed after this.
    host->Run(1.5);
    EXPECT_LT(Distance(agent.Position(), {-10, 0, 0}), 0.05f);
    EXPECT_EQ(agent.Velocity(), Vec3(0));
}

TEST_F(AgentTest, ThePathBendsRoundAnObstacleAndIsFreshAfterEachDestination) {
    Wall({3, 0, 0}, 16);
    Agent& agent = Spawn({0, 0, -10});
    agent.GoTo({0, 0, 10});
    // The wall's left end is at x = -5 and its sides at z = -2 and 2, so with the margin the path
    // turns at (-5.5, -2.5) and (-5.5, 2.5): 9.3 + 5 + 9.3 = 23.6.
    EXPECT_NEAR(agent.RemainingDistance(), 23.6f, 0.7f);
    EXPECT_LT(Distance(agent.NextCorner(), {-5.5f, 0, -2.5f}), 0.7f);
    // No step runs before the next checks, so the new path has to be ready when GoTo returns.
    agent.GoTo({0, 0, -13});
    EXPECT_NEAR(agent.RemainingDistance(), 3, 1e-3f);
    EXPECT_LT(Distance(agent.NextCorner(), {0, 0, -13}), 1e-3f);
}

TEST_F(AgentTest, ADestinationOutOfReachIsClampedToTheNearestPointInReach) {
    Wall({0, 0, -20}, 10);
    // Wider than the field, so nothing beyond it can be reached; its near side at z = 18 less the
    // margin gives 17.5.
    Wall({0, 0, 20}, 50);
    Agent& agent = Spawn({0, 0, 0});
    for (const auto& [wanted, clamped] : {std::pair<Vec3, Vec3>{{500, 7, 3}, {21.5f, 0, 3}},
                                          {{1, 0, -19}, {1, 0, -17.5f}},
                                          {{0, 0, 30}, {0, 0, 17.5f}}}) {
        agent.GoTo(wanted);
        EXPECT_LT(Distance(agent.Destination(), clamped), 0.4f) << wanted.z;
    }
}

TEST_F(AgentTest, StoppingAndPausingKeepThePathAndPlacingClearsIt) {
    Agent& agent = Spawn({0, 0, 0});
    agent.GoTo({0, 0, 30});
    host->Run(1);
    const float remaining = agent.RemainingDistance();
    agent.Stop();
    host->Run(1);
    // Resumed before time is halted, so that the time scale alone holds the agent during the next
    // run.
    agent.Resume();
    Clock::SetScale(0);
    host->Run(1);
    EXPECT_EQ(agent.RemainingDistance(), remaining);
    Clock::SetScale(1);
    host->Run(1);
    // A second at speed 5 covers about 5 units; more than 4 shows that the old path was taken up
    // again.
    EXPECT_LT(agent.RemainingDistance(), remaining - 4);

    agent.Object().SetPosition({5, 0, 5});
    EXPECT_FALSE(agent.HasPath());
    host->Run(1);
    EXPECT_LT(Distance(agent.Position(), {5, 0, 5}), 1e-3f);
    agent.PlaceAt({200, 0, 0});
    EXPECT_FALSE(agent.IsOnMesh());
}

TEST_F(AgentTest, KeepsItsDestinationWhenObstaclesChangeAndOutlivesItsMesh) {
    // At 50 wide it closes the whole field, so the agent has to wait on its own side.
    Obstacle& gate = Wall({0, 0, 0}, 50);
    Agent& agent = Spawn({0, 0, -10});
    agent.GoTo({0, 0, 10});
    host->Run(5);
    EXPECT_LT(agent.Position().z, -2);
    // No new order follows: the agent must find the way by itself once the gate is gone. The 12.5
    // units or so that are left take 2.5 of the 5 seconds.
    gate.SetEnabled(false);
    host->Run(5);
    EXPECT_NEAR(agent.Position().z, 10, 0.05f);

    SceneObject::FindNamed("Field")->DestroyNow();
    // An order without a mesh must be harmless, and the agent must be back on the mesh as soon as
    // a new one is laid, without a step.
    agent.GoTo({0, 0, 0});
    host->Step();
    EXPECT_FALSE(agent.IsOnMesh());
    LayField();
    EXPECT_TRUE(agent.IsOnMesh());
}

TEST_F(AgentTest, GoesRoundOneThatStandsAndOneThatComesHeadOn) {
    for (const bool oncoming : {false, true}) {
        // The first pair stays in the scene during the second round, so each gets a lane of its
        // own, 20 apart.
        const float lane = oncoming ? 10 : -10;
        Agent& agent = Spawn({lane, 0, -8});
        Agent& other = Spawn({lane, 0, 4});
        agent.GoTo({lane, 0, 12});
        if (oncoming) other.GoTo({lane, 0, -12});
        for (int frame = 0; frame < 300; ++frame) {
            host->Step();
            ASSERT_GT(Distance(agent.Position(), other.Position()), 0.95f) << oncoming;
        }
        EXPECT_LT(agent.RemainingDistance(), 0.05f) << oncoming;
    }
}

TEST_F(AgentTest, TwoHundredGivenAMovingDestinationEveryFrameGetRoundAnObstacle) {
    Wall({0, 0, 0}, 30);
    const auto army = Army(200, -8);
    const auto destination = [](int i) {
        const int line = i / 13;
        // The front line goes furthest, to z = 40, and the last of the 16 to 10, so those who
        // arrive first don't stand in the way. The sine sways each point by up to 1 to either
        // side.
        return Vec3((i % 13 - 6) * 3 + std::sin(Clock::Now()), 0, 40 - line * 2);
    };
    EXPECT_TRUE(March(army, destination, 40));
    for (const Agent* agent : army) EXPECT_GT(agent->Position().z, 5);
}

TEST_F(AgentTest, TwoArmiesCrossOneBridgeWithoutJamming) {
    // The two walls reach from the field's sides to x = -4 and 4, which leaves a bridge 8 wide.
    Wall({-13, 0, 0}, 18);
    Wall({13, 0, 0}, 18);
    auto all = Army(225, -6);
    for (Agent* agent : Army(225, 6)) all.push_back(agent);
    std::vector<Vec3> across;
    across.reserve(all.size());
    // Taken before anyone moves: each agent's goal is its own starting place mirrored to the other
    // side, at the same index as in `all`.
    for (const Agent* agent : all) across.push_back(agent->Position() * Vec3(1, 1, -1));
    EXPECT_TRUE(March(all, [&](int i) { return across[i]; }, 60));
}

TEST_F(AgentTest, ACrowdBoundForOnePointAllArrivesAndSpreadsOutAtAnyFrameRate) {
    for (const int fps : {10, 30, 144}) {
        SCOPED_TRACE(fps);
        settings.fps = fps;
        Restart();
        // Restart leaves an empty scene, so the field from the constructor has to be laid again.
        LayField();
        const auto crowd = Army(40, -10);
        EXPECT_TRUE(March(crowd, [](int) { return Vec3(0); }, 20));
        host->Run(2);
        for (const Agent* a : crowd) {
            EXPECT_LT(glm::length(a->Position()), 7);
            for (const Agent* b : crowd) {
                ASSERT_TRUE(a == b || Distance(a->Position(), b->Position()) > 0.9f);
            }
        }
    }
}

}  // namespace
