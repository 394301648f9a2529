#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/base/event.h"
#include "engine/base/transient.h"
#include "engine/scene/component.h"

/// Events by name, kept by one manager in the scene. Its listeners end with it. Without a manager
/// every call but `StopListening` logs an error, and none does anything.
class EventManager : public Component {
public:
    static Ref<EventManager> Instance();

    /// Gives the id by which to stop listening.
    static ListenerId StartListening(const std::string& eventName, std::function<void()> listener);
    static void StopListening(std::string_view eventName, ListenerId listener);

    /// Calls the name's listeners at once.
    static void TriggerEvent(std::string_view eventName);

    /// Calls the listener once, in the manager's next frame callback.
    static void AddEventNextFrame(std::function<void()> listener);

private:
    void OnFrame() override;
    Event<>* Named(std::string_view eventName);

    static inline Ref<EventManager> eventManager;

    Transient<std::map<std::string, Event<>, std::less<>>> eventDictionary;
    Transient<std::deque<std::function<void()>>> eventStack;
};
