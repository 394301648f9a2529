#pragma once

#include <concepts>
#include <memory>
#include <utility>

#include "engine/base/ref.h"
#include "engine/scene/routine.h"

/// A service as the locator hands it out: a share in a plain object, or a `Ref` to a component,
/// which its scene owns. The caller need not know which. Using an empty one throws.
template <class T>
class Service {
public:
    Service() = default;
    Service(Ref<T> component) : component(component) {}

    template <std::derived_from<T> U>
    Service(std::shared_ptr<U> object) : object(std::move(object)) {}

    T* Get() const { return object ? object.get() : component.Get(); }
    T* operator->() const { return object ? object.get() : &*component; }
    explicit operator bool() const { return Get() != nullptr; }

private:
    std::shared_ptr<T> object;
    Ref<T> component;
};

/// A singleton that hears of scene loads and outlasts the locator's `Reset`.
class IMultiSceneSingleton {
public:
    virtual ~IMultiSceneSingleton() = default;

    /// Run on a component when it is first resolved, and after each scene load.
    virtual Routine HandleNewSceneLoaded() = 0;
};
