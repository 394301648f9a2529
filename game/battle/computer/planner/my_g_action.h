#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "game/battle/computer/planner/my_world_states.h"

class MyGAgent;

/// The orders that a planning agent can give its team.
class IPlayerAction {
public:
    virtual void BuyMiner() = 0;
    virtual void BuyMeleeUnit() = 0;
    virtual void BuyArchiUnit() = 0;
    virtual void Attack() = 0;
    virtual void Defend() = 0;

protected:
    ~IPlayerAction() = default;
};

/// One step of a plan; it sits on its agent's object. Its effects serve the search only, and are
/// never written into the agent's beliefs.
class MyGAction : public Component {
public:
    std::string actionName = "Action";
    float cost = 1;
    float duration = 0;  ///< In scaled seconds.
    std::vector<MyWorldState> preConditions;
    std::vector<MyWorldState> afterEffects;
    bool running = false;

    /// Whether the action may start.
    virtual bool PrePerform() = 0;
    virtual void Execute() { running = true; }
    virtual bool PostPerform() = 0;
    virtual void OnUpdate() {}

    bool IsAchievable() const { return true; }
    bool IsAchievableGiven(const StateMap& conditions) const;
    const StateMap& Effects() const { return effects.states; }

    void Exit();

    /// Adds each effect to the beliefs.
    void ModifyEffect();

protected:
    MyWorldStates& Beliefs() const;

    Ref<IPlayerAction> playerAction;

private:
    void OnCreate() override;

    MyWorldStates preconditions;
    MyWorldStates effects;
    Ref<MyGAgent> agent;
};
