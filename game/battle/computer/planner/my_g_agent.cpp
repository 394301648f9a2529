#include "game/battle/computer/planner/my_g_agent.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "engine/base/log.h"
#include "engine/base/text.h"
#include "game/battle/computer/planner/my_g_action.h"

void MyGAgent::OnStart() {
    for (const auto& component : Object().Components()) {
        if (auto* action = dynamic_cast<MyGAction*>(component.get())) actions.emplace_back(action);
    }
}

void MyGAgent::AddGoal(MySubGoal goal, int priority) {
    const auto place = std::ranges::upper_bound(goals, priority, std::greater(), &Goal::priority);
    goals.insert(place, {std::make_shared<MySubGoal>(std::move(goal)), priority});
}

void MyGAgent::OnLateFrame() {
    if (currentAction) currentAction->OnUpdate();
    if (currentAction && currentAction->running) {
        if (!std::exchange(invoked, true)) {
            CallAfter(currentAction->duration, [this] { CompleteAction(); });
        }
        return;
    }

    if (!actionQueue) MakePlan();
    if (!actionQueue) return;
    actionQueue->empty() ? FinishPlan() : StartNextAction();
}

void MyGAgent::MakePlan() {
    for (const Goal& entry : goals) {
        actionQueue = planner.plan(actions, entry.goal->sgoals, beliefs);
        if (actionQueue) {
            currentGoal = entry.goal;
            return;
        }
    }
}

void MyGAgent::FinishPlan() {
    if (currentGoal->remove) {
        std::erase_if(goals, [this](const Goal& entry) { return entry.goal == currentGoal; });
    }
    actionQueue.reset();
}

void MyGAgent::StartNextAction() {
    currentAction = actionQueue->front();
    actionQueue->pop_front();
    if (currentAction->PrePerform()) {
        currentAction->Execute();
    } else {
        actionQueue.reset();
    }
}

void MyGAgent::CompleteAction() {
    Log::Info(
        Format("<color=green> Action completed: {0} </color>", ToUpper(currentAction->actionName)));
    currentAction->Exit();
    invoked = false;
}

void MyGAgent::ChangeActionCost(std::string_view name, float newCost) {
    const auto named = std::ranges::find_if(
        actions, [name](const auto& action) { return action->Object().Name() == name; });
    if (named != actions.end()) (*named)->cost = newCost;
}
