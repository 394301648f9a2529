/*
 * Advances a plan a little in each late frame: it completes an action whose wait is over, keeps
 * waiting for a running one, or else plans, starts the next step or closes the plan. `actionQueue`
 * tells these last cases apart: no value means no plan, an empty queue means that every step has
 * been taken.
 */
#include "game/battle/computer/planner/my_g_agent.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "engine/base/log_format.h"
#include "engine/base/text.h"
#include "game/battle/computer/planner/my_g_action.h"

void MyGAgent::OnStart() {
    constexpr std::size_t UsualGoals = 8;
    goals.reserve(UsualGoals);
    for (const auto& component : Object().Components()) {
        // Collected once, so an action added to the object later is not planned with.
        if (auto* action = dynamic_cast<MyGAction*>(component.get())) actions.emplace_back(action);
    }
}

void MyGAgent::AddGoal(MySubGoal goal, int priority) {
    // The list descends, and the search lands behind equals: among priorities 2, 1, 1 a new 2 goes
    // second and a new 1 last.
    const auto place = std::ranges::upper_bound(goals, priority, std::greater(), &Goal::priority);
    goals.insert(place, {std::allocate_shared<MySubGoal>(Recycling<MySubGoal>(), std::move(goal)),
                         priority});
}

void MyGAgent::OnLateFrame() {
    // While the clock stands still nothing completes, not even an action with a duration of 0.
    if (invoked && Clock::Delta() > 0 && invoked->IsOver()) CompleteAction();
    if (currentAction) currentAction->OnUpdate();
    if (currentAction && currentAction->running) {
        // The wait begins in the late frame after the one that started the action.
        if (!invoked) invoked.emplace(currentAction->duration);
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
        // Compares pointers, not contents, so an equal goal that was added while the plan ran
        // stays in the list.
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
        // Drops the remaining steps but keeps the goal, so the next late frame plans afresh.
        actionQueue.reset();
    }
}

void MyGAgent::CompleteAction() {
    Log::Info("<color=green> Action completed: {} </color>", ToUpper(currentAction->actionName));
    currentAction->Exit();
    invoked.reset();
}

void MyGAgent::ChangeActionCost(std::string_view name, float newCost) {
    const auto named = std::ranges::find_if(
        actions, [name](const auto& action) { return action->Object().Name() == name; });
    if (named != actions.end()) (*named)->cost = newCost;
}
