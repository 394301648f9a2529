/*
 * Keeps the listeners in one immutable list that is replaced at every change. Adding and removing
 * go through `Registry::Change`, while raising and counting read the current list.
 */
#include "framework/core/events/event_dispatcher.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/scene/engine_local.h"

namespace Zentha::Common {

struct EventDispatcher::Registry {
    using Listeners = std::vector<Listener>;

    /// A change makes a new list, so that a raise under way keeps the one it began with.
    void Change(auto change) {
        Listeners changed = *listeners;
        // Dropping expired owners first keeps a new object at a reused address from being taken
        // for the old one.
        std::erase_if(changed, [](const Listener& entry) { return entry.owner.IsExpired(); });
        change(changed);
        listeners = std::make_shared<const Listeners>(std::move(changed));
    }

    // Starts as an empty list, not null, so raising before any listener is added is harmless.
    std::shared_ptr<const Listeners> listeners = std::make_shared<const Listeners>();
};

EventDispatcher& EventDispatcher::Instance() { return EngineLocal<EventDispatcher>(); }

void EventDispatcher::Add(Listener listener) {
    EngineLocal<Registry>().Change([&](Registry::Listeners& listeners) {
        const bool isKnown = std::ranges::any_of(listeners, [&](const Listener& entry) {
            // The event class is not compared here, though `Remove` does compare it.
            return entry.isSameTarget(entry.target, listener.target);
        });
        if (!isKnown) listeners.push_back(std::move(listener));
    });
}

void EventDispatcher::Remove(const Listener& listener) {
    EngineLocal<Registry>().Change([&](Registry::Listeners& listeners) {
        std::erase_if(listeners, [&](const Listener& entry) {
            return entry.eventType == listener.eventType &&
                   entry.isSameTarget(entry.target, listener.target);
        });
    });
}

int EventDispatcher::DelegateLookupCount() {
    return static_cast<int>(
        std::ranges::count_if(*EngineLocal<Registry>().listeners,
                              [](const Listener& entry) { return !entry.owner.IsExpired(); }));
}

void EventDispatcher::Raise(const BaseEvent& event) {
    // Sharing ownership keeps this list alive if a listener causes it to be replaced.
    const auto listeners = EngineLocal<Registry>().listeners;
    const std::type_index type = typeid(event);
    for (const Listener& listener : *listeners) {
        // The owner is checked right before its call, since an earlier listener may have destroyed
        // it.
        if (listener.eventType == type && !listener.owner.IsExpired()) listener.call(event);
    }
}

}  // namespace Zentha::Common
