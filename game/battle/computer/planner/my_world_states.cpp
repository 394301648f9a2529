/*
 * Keeps facts as counters, which vanish when they run out, and compares states by key alone.
 */
#include "game/battle/computer/planner/my_world_states.h"

#include <algorithm>

#include "engine/base/error.h"

void MyWorldStates::AddState(const std::string& key, int value) {
    if (!states.emplace(key, value).second) throw Error("The state '{}' is set twice.", key);
}

void MyWorldStates::ModifyState(const std::string& key, int value) {
    const auto [state, isNew] = states.emplace(key, value);
    if (isNew) return;
    // A value of 2 changed by -1 stays as 1; changed by -2 it reaches 0 and the key goes.
    state->second += value;
    if (state->second <= 0) states.erase(state);
}

bool HasEveryKey(const StateMap& state, const StateMap& wanted) {
    // Empty `wanted` is met by any state, so an action without preconditions can come first.
    return std::ranges::all_of(wanted,
                               [&](const auto& fact) { return state.contains(fact.first); });
}
