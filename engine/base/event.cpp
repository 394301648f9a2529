#include "engine/base/event.h"

#include <algorithm>

inline namespace engine {

ListenerList::ListenerList(const ListenerList& original) : lastId(original.lastId) {
    for (const auto& listener : original.listeners) {
        if (listener->bound) listeners.push_back(std::make_unique<Listener>(*listener));
    }
}

ListenerList::~ListenerList() = default;

void ListenerList::Remove(ListenerId id) {
    for (const auto& listener : listeners) listener->removed |= listener->id == id;
    Sweep();
}

void ListenerList::RemoveOwnedBy(const Entity* owner) {
    for (const auto& listener : listeners) {
        listener->removed |= !listener->bound && listener->owner == owner;
    }
    Sweep();
}

void ListenerList::RemoveAll() {
    for (const auto& listener : listeners) listener->removed |= !listener->bound;
    Sweep();
}

int ListenerList::ListenerCount() const {
    return static_cast<int>(
        std::ranges::count_if(listeners, [](const auto& listener) { return !listener->IsGone(); }));
}

ListenerId ListenerList::Append(const Entity* owner, bool bound, Call call) {
    Sweep();
    const ListenerId id{++lastId};
    listeners.push_back(std::make_unique<Listener>(Listener{std::move(call), owner, id, bound}));
    return id;
}

void ListenerList::Fire(const void* arguments) {
    ++firing;
    for (std::size_t i = 0, count = listeners.size(); i < count; ++i) {
        const Listener& listener = *listeners[i];
        if (!listener.IsGone()) Guarded(listener.owner.Get(), [&] { listener.call(arguments); });
    }
    --firing;
    Sweep();
}

void ListenerList::Sweep() {
    if (firing == 0)
        std::erase_if(listeners, [](const auto& listener) { return listener->IsGone(); });
}

}  // namespace engine
