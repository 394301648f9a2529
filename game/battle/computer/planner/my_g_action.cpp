/*
 * Prepares an action for the planner by turning its configured lists into keyed maps, and ties it
 * to the agent on its object.
 */
#include "game/battle/computer/planner/my_g_action.h"

#include "game/battle/computer/planner/my_g_agent.h"

void MyGAction::OnCreate() {
    playerAction = Object().Find<IPlayerAction>();
    // `AddState` throws on a repeated key, so each list may name a key only once.
    for (const auto& [key, value] : preConditions) preconditions.AddState(key, value);
    for (const auto& [key, value] : afterEffects) effects.AddState(key, value);
    agent = Object().Get<MyGAgent>();
}

bool MyGAction::IsAchievableGiven(const StateMap& conditions) const {
    return HasEveryKey(conditions, preconditions.states);
}

void MyGAction::Exit() {
    // Once this is cleared, the agent goes on to the next step in the same frame, whatever
    // `PostPerform` returns.
    running = false;
    PostPerform();
}

void MyGAction::ModifyEffect() {
    for (const auto& [key, value] : effects.states) Beliefs().ModifyState(key, value);
}

MyWorldStates& MyGAction::Beliefs() const { return agent->beliefs; }
