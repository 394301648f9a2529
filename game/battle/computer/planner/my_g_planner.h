#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <vector>

#include "engine/base/recycling.h"
#include "engine/base/ref.h"
#include "game/battle/computer/planner/my_world_states.h"

class MyGAction;

/// The state that a chain of actions leads to.
struct MyNode {
    using Link = std::shared_ptr<const MyNode>;

    MyNode(Link parent, float cost, StateMap allstates, Ref<MyGAction> action);

    /// With the beliefs whose keys `allstates` lacks.
    MyNode(Link parent, float cost, StateMap allstates, const StateMap& beliefstates,
           Ref<MyGAction> action);

    Link parent;
    float cost;  ///< Of the whole chain.
    StateMap state;
    Ref<MyGAction> action;  ///< None at the root.
};

/// Tries every chain of distinct actions, so it suits a handful of them only.
class MyGPlanner {
public:
    using Actions = std::vector<Ref<MyGAction>, Recycling<Ref<MyGAction>>>;
    using Plan = std::deque<Ref<MyGAction>, Recycling<Ref<MyGAction>>>;

    /// The cheapest chain that reaches the goal; among equals, the one found last.
    std::optional<Plan> plan(const Actions& actions, const StateMap& goal,
                             const MyWorldStates& beliefs) const;

private:
    using Leaves = std::vector<MyNode::Link, Recycling<MyNode::Link>>;

    static bool BuildGraph(const MyNode::Link& parent, Leaves& leaves, const Actions& usable,
                           const StateMap& goal);
    static bool GoalAchieved(const StateMap& goal, const StateMap& state);
    static Actions ActionSubset(Actions actions, const Ref<MyGAction>& removeMe);
};
