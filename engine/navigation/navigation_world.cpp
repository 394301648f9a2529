/*
 * Keeps the grounds, obstacles and agents, bakes the walkable mesh and moves the agents once a
 * frame. Adding or removing a ground or obstacle only marks the mesh stale, so several changes can
 * share one bake. Step collects the walkers of agents on the mesh, steps the crowd and then lets
 * those agents follow their walkers and turn.
 */
#include "engine/navigation/navigation_world.h"

#include <cmath>

#include "engine/navigation/agent.h"
#include "engine/navigation/navigation_mesh.h"
#include "engine/navigation/obstacle.h"
#include "engine/scene/engine.h"

inline namespace engine {
namespace {

/// A longer frame is split, or walkers would step through one another.
constexpr float LongestStep = 0.04f;

}  // namespace

NavigationWorld::NavigationWorld() {
    Engine::Current().During(Phase::Navigation, [this] { Step(Clock::Delta()); });
}

void NavigationWorld::Add(NavigationMesh& ground) {
    grounds.push_back(&ground);
    stale = true;
}

void NavigationWorld::Remove(NavigationMesh& ground) {
    std::erase(grounds, &ground);
    stale = true;
}

void NavigationWorld::Add(Obstacle& obstacle) {
    obstacles.Add(obstacle);
    stale = true;
}

void NavigationWorld::Remove(Obstacle& obstacle) {
    obstacles.Remove(obstacle);
    stale = true;
}

void NavigationWorld::Bake() {
    stale = false;
    // Raised even if no mesh comes of it, so that agents notice its loss.
    ++bakeCount;
    mesh.reset();
    if (grounds.empty()) return;

    std::vector<Footprint> blockers;
    obstacles.ForEach([&](const Obstacle& obstacle) { blockers.push_back(obstacle.Outline()); });

    const NavigationMesh& ground = *grounds.back();
    const Vec2 centre = OnGround(ground.Position());
    const Area area{centre - ground.size / 2.0f, centre + ground.size / 2.0f};
    groundHeight = ground.Position().y;
    // The old mesh is gone already, so if construction throws there is none.
    Guarded(&ground,
            [&] { mesh = std::make_unique<WalkableMesh>(area, blockers, ground.clearance); });
}

void NavigationWorld::Step(float seconds) {
    if (stale) Bake();  // With the scene's first frame, rather than when someone first walks.
    if (seconds == 0) return;
    walkers.clear();
    agents.ForEach([this](Agent& agent) {
        if (Walker* walker = agent.ReadyWalker()) walkers.push_back(walker);
    });

    // A frame of 0.1 seconds becomes 3 steps of about 0.033.
    const int steps = static_cast<int>(std::ceil(seconds / LongestStep));
    for (int i = 0; i < steps; ++i) crowd.Step(walkers, seconds / static_cast<float>(steps));

    agents.ForEach([seconds](Agent& agent) {
        if (!agent.live->onMesh) return;
        agent.FollowWalker();
        agent.Turn(seconds);
    });
}

}  // namespace engine
