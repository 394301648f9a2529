#pragma once

#include <memory>
#include <vector>

#include "engine/navigation/crowd.h"
#include "engine/navigation/walkable_mesh.h"
#include "engine/scene/roster.h"

inline namespace engine {

class Agent;
class NavigationMesh;
class Obstacle;

/// Keeps the mesh baked and steps the agents. Internal to the navigation module.
class NavigationWorld {
public:
    NavigationWorld();

    void Add(NavigationMesh& ground);
    void Remove(NavigationMesh& ground);
    void Add(Obstacle& obstacle);
    void Remove(Obstacle& obstacle);
    void Add(Agent& agent) { agents.Add(agent); }
    void Remove(Agent& agent) { agents.Remove(agent); }

    /// Baked afresh if the ground or the obstacles have changed; null when there is no ground.
    const WalkableMesh* Mesh() {
        if (stale) Bake();
        return mesh.get();
    }

    /// Changes with each bake, after which no route on an earlier mesh may be used.
    int BakeCount() const { return bakeCount; }
    float GroundHeight() const { return groundHeight; }

private:
    void Bake();
    void Step(float seconds);

    std::vector<NavigationMesh*> grounds;
    Roster<Obstacle> obstacles;
    Roster<Agent> agents;

    std::unique_ptr<WalkableMesh> mesh;
    float groundHeight = 0;
    int bakeCount = 0;
    bool stale = false;

    Crowd crowd;
    std::vector<Walker*> walkers;
};

}  // namespace engine
