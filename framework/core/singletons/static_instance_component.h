#pragma once

#include "engine/scene/component.h"

/// A component that publishes itself, with `SetInstance(this)` first thing in its `OnCreate`.
template <class T>
class StaticInstanceComponent : public Component {
public:
    /// The `T` last published; none once that has been destroyed.
    static Ref<T> Instance() { return instance; }

protected:
    static void SetInstance(Ref<T> value) { instance = value; }

private:
    static inline Ref<T> instance;
};
