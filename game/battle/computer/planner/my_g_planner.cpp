/*
 * Searches depth first for chains of actions that lead from the world's facts and the agent's
 * beliefs to a goal. Each node copies its parent's state, adds the effects of one action and sums
 * up the cost. Effects only add keys, so a fact once reached holds for the rest of the chain.
 * Finished chains are kept as leaves, and the plan is read back from the cheapest leaf through its
 * parents.
 */
#include "game/battle/computer/planner/my_g_planner.h"

#include <utility>

#include "engine/base/log_format.h"
#include "game/battle/computer/planner/my_g_action.h"
#include "game/battle/computer/planner/my_g_world.h"

MyNode::MyNode(Link parent, float cost, StateMap allstates, Ref<MyGAction> action)
    : parent(std::move(parent)), cost(cost), state(std::move(allstates)), action(action) {}

MyNode::MyNode(Link parent, float cost, StateMap allstates, const StateMap& beliefstates,
               Ref<MyGAction> action)
    : MyNode(std::move(parent), cost, std::move(allstates), action) {
    // `insert` leaves existing keys alone, so a world fact keeps its value over a belief, and an
    // earlier fact over a later effect.
    state.insert(beliefstates.begin(), beliefstates.end());
}

std::optional<MyGPlanner::Plan> MyGPlanner::plan(const Actions& actions, const StateMap& goal,
                                                 const MyWorldStates& beliefs) const {
    const auto root = std::allocate_shared<MyNode>(Recycling<MyNode>(), nullptr, 0.0f,
                                                   MyGWorld::Instance().GetWorld().GetStates(),
                                                   beliefs.GetStates(), nullptr);
    Leaves leaves;
    if (!BuildGraph(root, leaves, actions, goal)) {
        Log::Info("NO PLAN");
        return std::nullopt;
    }

    // A successful `BuildGraph` has stored at least one leaf, so there is a front.
    const MyNode* cheapest = leaves.front().get();
    for (const MyNode::Link& leaf : leaves) {
        // With costs 3, 2 and 2, the equal sign makes the third leaf win.
        if (leaf->cost <= cheapest->cost) cheapest = leaf.get();
    }

    Plan steps;
    // The walk runs from last step to first, hence `push_front`. It stops at the root, which has
    // no action.
    for (const MyNode* node = cheapest; node->parent; node = node->parent.get()) {
        steps.push_front(node->action);
    }

    Log::Info("<color=cygan><size=20>The Plan is: </size></color>");
    for (const auto& step : steps) Log::Info("<size=17> Q: {}</size>", step->actionName);
    return steps;
}

bool MyGPlanner::BuildGraph(const MyNode::Link& parent, Leaves& leaves, const Actions& usable,
                            const StateMap& goal) {
    bool found = false;
    for (const Ref<MyGAction>& action : usable) {
        if (!action->IsAchievableGiven(parent->state)) continue;
        const auto node =
            std::allocate_shared<MyNode>(Recycling<MyNode>(), parent, parent->cost + action->cost,
                                         parent->state, action->Effects(), action);
        // The goal is tested only after an action has been added, so a plan has at least one step
        // even if the goal held from the start.
        if (GoalAchieved(goal, node->state)) {
            leaves.push_back(node);
            // Below a node its action is no longer on offer, which bounds the depth. Three actions
            // without preconditions can still make 3 + 6 + 6 = 15 nodes.
            found = true;
        } else if (BuildGraph(node, leaves, ActionSubset(usable, action), goal)) {
            found = true;
        }
    }
    return found;
}

bool MyGPlanner::GoalAchieved(const StateMap& goal, const StateMap& state) {
    return HasEveryKey(state, goal);
}

MyGPlanner::Actions MyGPlanner::ActionSubset(Actions actions, const Ref<MyGAction>& removeMe) {
    // Erases from a copy, so the sibling branches keep the full list.
    std::erase(actions, removeMe);
    return actions;
}
