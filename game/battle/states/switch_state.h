#pragma once

#include <type_traits>

/// A state of a one-level machine.
template <class TContext>
class IUnitState {
public:
    virtual ~IUnitState() = default;
    virtual void OnEnter(TContext& context) = 0;
    virtual void OnUpdate(TContext& context) = 0;
    virtual void OnExit(TContext& context) = 0;
};

/// The one rule of every state machine in the game. Switching to the state that is current does
/// nothing unless `recall` is set, which restarts it. The new state is current before it is
/// entered, so an entry may switch again.
template <class State, class... Context>
void SwitchState(State*& current, std::type_identity_t<State>& next, bool recall,
                 Context&... context) {
    if (current == &next && !recall) return;
    if (current) current->OnExit(context...);
    current = &next;
    next.OnEnter(context...);
}
