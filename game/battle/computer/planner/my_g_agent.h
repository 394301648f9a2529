#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "game/battle/computer/planner/my_g_planner.h"

/// Plans for its most urgent goal and runs the plan one action at a time. It plans again when the
/// plan has run out or an action refuses to start.
class MyGAgent : public Component {
public:
    struct Goal {
        std::shared_ptr<const MySubGoal> goal;
        int priority;
    };

    MyWorldStates beliefs;

    /// The highest priority first, and among equals the oldest.
    const std::vector<Goal>& Goals() const { return goals; }
    void AddGoal(MySubGoal goal, int priority);

    void CompleteAction();

    /// Of the first action whose object has that name.
    void ChangeActionCost(std::string_view name, float newCost);

protected:
    void OnStart() override;

private:
    void OnLateFrame() override;

    void MakePlan();
    void FinishPlan();
    void StartNextAction();

    MyGPlanner::Actions actions;
    std::vector<Goal> goals;
    MyGPlanner planner;
    std::optional<MyGPlanner::Plan> actionQueue;
    Ref<MyGAction> currentAction;
    std::shared_ptr<const MySubGoal> currentGoal;
    std::optional<Seconds> invoked;  ///< The wait for the running action's end.
};

/// Keeps the agent of its object at hand, for tools that show its plans.
class MyGAgentVisual : public Component {
public:
    Ref<MyGAgent> thisAgent;

private:
    void OnStart() override { thisAgent = Object().Find<MyGAgent>(); }
};
