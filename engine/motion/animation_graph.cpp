/*
 * Builds a graph of animation states and answers searches in it. Make fills in the names, checks
 * the states and only then shares them as const, so an Animator can rely on there being a first
 * state and on each `next` leading somewhere. Searches go through the states in the order given,
 * so the earlier one wins.
 */
#include "engine/motion/animation_graph.h"

#include <algorithm>
#include <utility>

#include "engine/base/error.h"

inline namespace engine {
namespace {

bool Lists(const std::vector<std::string>& names, std::string_view name) {
    return std::ranges::find(names, name) != names.end();
}

}  // namespace

std::shared_ptr<const AnimationGraph> AnimationGraph::Make(std::vector<State> states) {
    auto graph = std::make_shared<AnimationGraph>();
    graph->states = std::move(states);
    // Names must be complete before Check, which looks up `next` and `from` by them.
    for (State& state : graph->states) {
        if (state.name.empty()) state.name = state.clip.name;
    }
    graph->Check();
    return graph;
}

void AnimationGraph::Check() const {
    if (states.empty()) throw Error("An animation graph needs a state.");
    for (const State& state : states) {
        const auto require = [&](const std::string& other) {
            if (Find(other)) return;
            throw Error("Animation state '{}' names the unknown state '{}'.", state.name, other);
        };
        // Find gives the first state of a name, so a second one of that name finds an address
        // other than its own.
        if (Find(state.name) != &state) {
            throw Error("Two animation states are named '{}'.", state.name);
        }
        if (!state.next.empty()) require(state.next);
        std::ranges::for_each(state.from, require);
    }
}

const AnimationGraph::State* AnimationGraph::Find(std::string_view name) const {
    const auto found = std::ranges::find(states, name, &State::name);
    return found != states.end() ? &*found : nullptr;
}

const AnimationGraph::State* AnimationGraph::Follow(std::string_view trigger,
                                                    const State& current) const {
    for (const State& state : states) {
        // `from` belongs to the state being entered, not to the one being left. The current state
        // may itself be the answer.
        const bool open = state.from.empty() || Lists(state.from, current.name);
        if (open && Lists(state.triggers, trigger)) return &state;
    }
    return nullptr;
}

// The view points into the graph's own string, so it lasts as long as the graph, while the
// caller's text may be temporary.
std::string_view AnimationGraph::KnownTrigger(std::string_view name) const {
    for (const State& state : states) {
        const auto found = std::ranges::find(state.triggers, name);
        if (found != state.triggers.end()) return *found;
    }
    return {};
}

std::string_view AnimationGraph::KnownParameter(std::string_view name) const {
    // An empty name may match a state without a parameter, but the result is empty either way.
    const auto found = std::ranges::find(states, name, &State::speedParameter);
    return found != states.end() ? found->speedParameter : std::string_view();
}

}  // namespace engine
