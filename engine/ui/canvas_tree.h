#pragma once

#include "engine/ui/canvas.h"
#include "engine/ui/widget.h"

// What drawing and ray casts share, so that what is seen on top is also what is pressed.

inline namespace engine {

/// False for a child that is switched off, or that another canvas draws.
inline bool BelongsToParentCanvas(const SceneObject& child) {
    if (!child.IsActive()) return false;
    const auto* canvas = child.Find<Canvas>();
    return !canvas || (canvas->IsEnabled() && !canvas->ownOrder);
}

/// Calls `visit` with each running component of an object that is a `T`. It may add components.
template <class T, class Visit>
void ForEachRunning(const SceneObject& object, Visit visit) {
    for (std::size_t i = 0; i < object.Components().size(); ++i) {
        Component& component = *object.Components()[i];
        if (T* match = component.IsRunning() ? dynamic_cast<T*>(&component) : nullptr)
            visit(*match);
    }
}

/// The nearest object from this one upwards with a running `T` that `accepts` agrees to.
template <class T, class Accepts>
SceneObject* HandlerAbove(SceneObject* object, Accepts accepts) {
    for (; object; object = object->Parent()) {
        bool found = false;
        ForEachRunning<T>(*object, [&](const T& handler) { found = found || accepts(handler); });
        if (found) return object;
    }
    return nullptr;
}

template <class T>
SceneObject* HandlerAbove(SceneObject* object) {
    return HandlerAbove<T>(object, [](const T&) { return true; });
}

}  // namespace engine
