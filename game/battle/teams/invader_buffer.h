#pragma once

#include <vector>

#include "engine/physics/collider.h"
#include "engine/scene/component.h"

class Soldier;
class TeamController;

/// A trigger over a team's whole half. It marks the opposing soldiers that enter, and holds them
/// until the team's controller collects them.
class InvaderBuffer : public Component, public TriggerListener {
public:
    std::vector<Ref<Soldier>> invaderBuffers;  ///< Oldest first.
    Ref<TeamController> teamController;

    void AddInvaderBuffer(Soldier& soldier);
    void RemoveInvaderBuffer(Soldier& soldier);

private:
    void OnStart() override { invaderBuffers.clear(); }
    void OnCreate() override;
    void OnEntered(Collider& other) override;
    void OnExited(Collider& other) override;
};
