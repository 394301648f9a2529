/*
 * Measures crowd navigation three ways: DetourCrowd by itself, agents within whole engine frames,
 * and the baking of a walkable mesh around houses. The first two share Post, which turns a
 * soldier's number and a frame into a place, so that both make the same march. They place everyone
 * for frame 0 but start counting at FramesPerCrossing, so the first timed frame already sends the
 * armies to opposite ends.
 */
#include <vector>

#include <DetourCrowd.h>
#include <benchmark/benchmark.h>

#include "engine/host/headless_host.h"
#include "engine/navigation/agent.h"
#include "engine/navigation/navigation_mesh.h"
#include "engine/navigation/walkable_mesh.h"

namespace {

constexpr Vec2 FieldSize{44, 84};
// The same 44 by 84 rectangle as FieldSize, as corners around the origin. Change both together, or
// the benchmarks march on different fields.
constexpr Area Field{{-22, -42}, {22, 42}};
constexpr float Radius = 0.5f;
constexpr float Speed = 5;
constexpr int FramesPerCrossing = 600;
// Frames 600 to 1799 are timed: one crossing to the far side and one back.
constexpr int Frames = 2 * FramesPerCrossing;

/// Two armies in lines of 13 face each other, and change ends at each crossing.
Vec3 Post(int soldier, int frame) {
    const int place = soldier / 2;
    const int line = place / 13;
    const int side = (soldier + frame / FramesPerCrossing) % 2 == 0 ? -1 : 1;
    return {(place % 13 - 6) * 3, 0, side * (6 + line * 2)};
}

/// The yardstick for a battle's frame: DetourCrowd alone, at its medium quality of avoidance.
void BareCrowd(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    const WalkableMesh mesh(Field, {}, Radius);
    dtCrowd crowd;
    crowd.init(count, Radius, &mesh.Polygons());
    // Only these fields of set 0 change. The soldiers below leave their avoidance type at zero, so
    // this is the set they use.
    dtObstacleAvoidanceParams avoidance = *crowd.getObstacleAvoidanceParams(0);
    avoidance.velBias = 0.5f;
    avoidance.adaptiveDivs = 5;
    avoidance.adaptiveRings = 2;
    avoidance.adaptiveDepth = 2;
    crowd.setObstacleAvoidanceParams(0, &avoidance);

    const dtCrowdAgentParams soldier{.radius = Radius,
                                     .height = 2,
                                     .maxAcceleration = 40,
                                     .maxSpeed = Speed,
                                     .collisionQueryRange = Radius * 12,
                                     .pathOptimizationRange = Radius * 30,
                                     .updateFlags = DT_CROWD_ANTICIPATE_TURNS |
                                                    DT_CROWD_OBSTACLE_AVOIDANCE |
                                                    DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO};
    for (int i = 0; i < count; ++i) {
        const Vec3 post = Post(i, 0);
        crowd.addAgent(&post.x, &soldier);
    }

    int frame = FramesPerCrossing;
    for ([[maybe_unused]] const auto iteration : state) {
        // The frame test is part of the loop's condition, so targets are requested only when a
        // crossing begins, at frames 600 and 1200.
        for (int i = 0; i < count && frame % FramesPerCrossing == 0; ++i) {
            const Vec3 post = Post(i, frame);
            // The loop's index serves as the agent's, which holds because the agents were added in
            // order to an empty crowd and none is removed.
            crowd.requestMoveTarget(i, mesh.Nearest(OnGround(post)).value().polygon, &post.x);
        }
        crowd.update(1.0f / 60, nullptr);
        ++frame;
    }
}
BENCHMARK(BareCrowd)->Arg(200)->Iterations(Frames)->Unit(benchmark::kMillisecond);

/// The same march as whole engine frames, each agent given a slightly new destination in each.
void Agents(benchmark::State& state) {
    HeadlessHost host;
    SceneObject::Create("Field").Add<NavigationMesh>().size = FieldSize;
    std::vector<Agent*> agents;
    for (int i = 0; i < state.range(0); ++i) {
        Agent& agent = *agents.emplace_back(&SceneObject::Create("Soldier").Add<Agent>());
        agent.speed = Speed;
        agent.PlaceAt(Post(i, 0));
    }

    int frame = FramesPerCrossing;
    for ([[maybe_unused]] const auto iteration : state) {
        // Shifts all destinations together by at most one unit along x.
        const Vec3 drift(std::sin(Clock::Now()), 0, 0);
        for (int i = 0; Agent * agent : agents) agent->GoTo(Post(i++, frame) + drift);
        host.Step();
        ++frame;
    }
}
BENCHMARK(Agents)->Arg(100)->Arg(200)->Arg(400)->Iterations(Frames)->Unit(benchmark::kMillisecond);

void BakeField(benchmark::State& state) {
    std::vector<Footprint> houses;
    for (const float x : {-14.0f, 0.0f, 14.0f}) {
        for (const float z : {-34.0f, 34.0f}) {
            // Each house is a 6 by 6 square. Those centred at z = 34 reach to 37, inside the
            // field's edge at 42.
            houses.push_back({{x - 3, z - 3}, {x + 3, z - 3}, {x + 3, z + 3}, {x - 3, z + 3}});
        }
    }
    for ([[maybe_unused]] const auto iteration : state) {
        const WalkableMesh mesh(Field, houses, Radius);
        benchmark::DoNotOptimize(&mesh);
    }
}
BENCHMARK(BakeField)->Unit(benchmark::kMillisecond);

}  // namespace
