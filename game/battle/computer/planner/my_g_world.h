#pragma once

#include <queue>
#include <vector>

#include "engine/scene/component.h"
#include "game/battle/computer/planner/my_world_states.h"

class IBuyActionHandler;
class IWarCommandHandler;

/// What every planning agent knows alike. It lasts from battle to battle.
class MyGWorld {
public:
    static MyGWorld& Instance();

    float playerTotalWarPower = 0;
    float botTotalWarPower = 0;
    std::vector<int> tropList = std::vector<int>(6);

    MyWorldStates& GetWorld() { return world; }

    /// The computer's handlers in the present battle.
    IBuyActionHandler& GetBotBuyActionHandler() const;
    IWarCommandHandler& GetBotWarComandHandler() const;

    void AddPatient(SceneObject& patient) { patients.emplace(patient); }

    /// The one that has waited longest, or none.
    Ref<SceneObject> RemovePatient();

private:
    MyWorldStates world;
    std::queue<Ref<SceneObject>> patients;
};
