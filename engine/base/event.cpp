/*
 * Keeps an event's listeners in a shared state, made when first needed, and calls them in order.
 * Removal marks a listener; erasing it is put off while a raise is under way, so the indices and
 * the running callable stay valid. A raise holds its own reference to the state, so a listener may
 * destroy the event that called it.
 */
#include "engine/base/event.h"

#include <algorithm>

#include "engine/base/recycling.h"

inline namespace engine {
namespace {

/// Listeners come and go during play, as with every change of selection.
template <class T>
std::shared_ptr<T> Recycled(T value) {
    return std::allocate_shared<T>(Recycling<T>(), std::move(value));
}

}  // namespace

struct ListenerList::Listener {
    Call call;
    Ref<const Entity> owner;
    ListenerId id;
    bool bound;
    bool removed = false;

    bool IsGone() const { return removed || owner.IsExpired(); }
};

struct ListenerList::State {
    // Boxed, so that a listener may add others while it runs.
    RecycledVector<std::shared_ptr<Listener>> listeners;
    std::uint32_t lastId = 0;
    // Depth of nested raises. The list may shrink only at 0.
    int firing = 0;

    void Sweep() {
        if (firing > 0) return;
        std::erase_if(listeners, [](const auto& listener) { return listener->IsGone(); });
    }
};

template <class Matches>
void ListenerList::RemoveWhere(Matches matches) {
    if (!state) return;
    // The mark comes first: during a raise Sweep does nothing, and the mark alone stops further
    // calls.
    for (const auto& listener : state->listeners) listener->removed |= matches(*listener);
    state->Sweep();
}

ListenerList::ListenerList(const ListenerList& original) {
    if (!original.state) return;
    state = Recycled(State{});
    // Copied listeners keep their ids, so new ones must be numbered on from the original's last.
    state->lastId = original.state->lastId;
    for (const auto& listener : original.state->listeners) {
        if (listener->bound) state->listeners.push_back(Recycled(*listener));
    }
}

ListenerList& ListenerList::operator=(ListenerList&& other) noexcept {
    // The old state ends up in this local, whose destructor marks its listeners removed, so a
    // raise still running on it calls no more of them.
    ListenerList replaced(std::move(other));
    state.swap(replaced.state);
    return *this;
}

ListenerList::~ListenerList() {
    RemoveWhere([](const Listener&) { return true; });
}

void ListenerList::Remove(ListenerId id) {
    RemoveWhere([id](const Listener& listener) { return listener.id == id; });
}

void ListenerList::RemoveOwnedBy(const Entity* owner) {
    RemoveWhere(
        [=](const Listener& listener) { return !listener.bound && listener.owner == owner; });
}

void ListenerList::RemoveAll() {
    RemoveWhere([](const Listener& listener) { return !listener.bound; });
}

int ListenerList::ListenerCount() const {
    if (!state) return 0;
    return static_cast<int>(std::ranges::count_if(
        state->listeners, [](const auto& listener) { return !listener->IsGone(); }));
}

ListenerId ListenerList::Append(const Entity* owner, bool bound, Call call) {
    if (!state) state = Recycled(State{});
    state->Sweep();
    const ListenerId id{++state->lastId};
    state->listeners.push_back(Recycled(Listener{std::move(call), owner, id, bound}));
    return id;
}

void ListenerList::Fire(const void* arguments) {
    const std::shared_ptr<State> held = state;
    if (!held) return;
    ++held->firing;
    // The count is fixed beforehand: if one of 2 listeners adds a third, this raise still stops
    // after the second.
    for (std::size_t i = 0, count = held->listeners.size(); i < count; ++i) {
        const Listener& listener = *held->listeners[i];
        // Guarded stops a std::exception here, which would otherwise skip the decrement below and
        // block sweeping for good.
        if (!listener.IsGone()) Guarded(listener.owner.Get(), [&] { listener.call(arguments); });
    }
    --held->firing;
    held->Sweep();
}

}  // namespace engine
