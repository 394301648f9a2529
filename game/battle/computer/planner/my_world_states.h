#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>

#include "engine/base/recycling.h"

/// Facts by key. To the planner only a key's presence matters.
using StateMap =
    std::map<std::string, int, std::less<>, Recycling<std::pair<const std::string, int>>>;

struct MyWorldState {
    std::string key;
    int value = 0;
};

class MyWorldStates {
public:
    StateMap states;

    bool HasState(const std::string& key) const { return states.contains(key); }

    /// Throws if the key is there already.
    void AddState(const std::string& key, int value);

    /// Adds to a key's value and removes it at 0 or below. A missing key is added with any value.
    void ModifyState(const std::string& key, int value);
    void RemoveState(const std::string& key) { states.erase(key); }
    void SetState(const std::string& key, int value) { states[key] = value; }
    const StateMap& GetStates() const { return states; }
};

struct MySubGoal {
    MySubGoal(std::string key, int value, bool remove)
        : sgoals{{std::move(key), value}}, remove(remove) {}

    StateMap sgoals;
    bool remove;  ///< Dropped once a plan for it has run to its end.
};

/// Whether `state` has every key of `wanted`.
bool HasEveryKey(const StateMap& state, const StateMap& wanted);
