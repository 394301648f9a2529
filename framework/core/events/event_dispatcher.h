#pragma once

#include <any>
#include <concepts>
#include <functional>
#include <typeindex>
#include <utility>

#include "engine/base/ref.h"

namespace Zentha::Common {

/// The base of every event on the bus.
struct BaseEvent {
    virtual ~BaseEvent() = default;
};

/// Delivers an event to the listeners of exactly its class, in the order they were added.
///
///     EventDispatcher::AddListener<DoorOpened>(this, &Guard::OnDoorOpened);
///
/// A listener is an object with one of its methods, or a plain function, and is registered at most
/// once. A destroyed component is no longer called; any other object must remove itself in time.
class EventDispatcher {
public:
    static EventDispatcher& Instance();

    template <std::derived_from<BaseEvent> T, class... Target>
    static void AddListener(Target... target) {
        Add(ListenerFor<T>(target...));
    }

    /// Changes nothing unless the listener was added for this very class.
    template <std::derived_from<BaseEvent> T, class... Target>
    static void RemoveListener(Target... target) {
        Remove(ListenerFor<T>(target...));
    }

    /// The number of listeners, over all classes.
    static int DelegateLookupCount();

    /// Listeners added or removed meanwhile count from the next raise. A listener's failure ends
    /// the raise and reaches the caller.
    static void Raise(const BaseEvent& event);

private:
    struct Listener {
        std::type_index eventType;
        std::function<void(const BaseEvent&)> call;
        std::any target;
        bool (*isSameTarget)(const std::any&, const std::any&);
        Ref<const Entity> owner;
    };
    struct Registry;

    template <class T, class Owner, class Method>
    static Listener ListenerFor(Owner* owner, Method method) {
        Listener listener =
            Wrap<T>(std::pair<const void*, Method>(owner, method), std::bind_front(method, owner));
        if constexpr (std::derived_from<Owner, Entity>) listener.owner = owner;
        return listener;
    }

    template <class T, class Parameter>
    static Listener ListenerFor(void (*function)(Parameter)) {
        return Wrap<T>(function, function);
    }

    template <class T, class Target, class Call>
    static Listener Wrap(Target target, Call call) {
        return {typeid(T), [call](const BaseEvent& event) { call(static_cast<const T&>(event)); },
                target,
                [](const std::any& own, const std::any& other) {
                    const Target* match = std::any_cast<Target>(&other);
                    return match && *match == std::any_cast<const Target&>(own);
                }};
    }

    static void Add(Listener listener);
    static void Remove(const Listener& listener);
};

}  // namespace Zentha::Common
