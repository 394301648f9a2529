/*
 * Looks up events by name in the scene's manager and runs queued listeners on its frame callback.
 * The static calls find the manager through `Instance`, which remembers it.
 */
#include "framework/core/events/event_manager.h"

#include <utility>

#include "engine/base/guarded.h"
#include "engine/base/log.h"

Ref<EventManager> EventManager::Instance() {
    if (!eventManager) eventManager = SceneObject::FindAnywhere<EventManager>();
    if (!eventManager) Log::Error("One active EventManager must be on an object of the scene.");
    return eventManager;
}

ListenerId EventManager::StartListening(const std::string& eventName,
                                        std::function<void()> listener) {
    if (!Instance()) return {};
    // The first listener of a name creates its event.
    return (*eventManager->eventDictionary)[eventName].Add(std::move(listener));
}

void EventManager::StopListening(std::string_view eventName, ListenerId listener) {
    // This does not search for a manager: without one there is nothing to remove.
    if (!eventManager) return;
    if (Event<>* event = eventManager->Named(eventName)) event->Remove(listener);
}

void EventManager::TriggerEvent(std::string_view eventName) {
    if (!Instance()) return;
    if (Event<>* event = eventManager->Named(eventName)) event->Raise();
}

void EventManager::AddEventNextFrame(std::function<void()> listener) {
    if (Instance()) eventManager->eventStack->push_back(std::move(listener));
}

void EventManager::OnFrame() {
    const Ref<EventManager> manager = Instance();
    // The manager is checked again each time, as a listener may destroy it. Listeners queued
    // meanwhile run in this same loop.
    while (manager && !manager->eventStack->empty()) {
        const std::function<void()> listener = std::move(manager->eventStack->front());
        // Removed before the call, so the queue is already consistent if the listener adds to it.
        manager->eventStack->pop_front();
        Guarded(this, listener);
    }
}

Event<>* EventManager::Named(std::string_view eventName) {
    const auto entry = eventDictionary->find(eventName);
    return entry == eventDictionary->end() ? nullptr : &entry->second;
}
