#pragma once

#include "engine/scene/component.h"

/// A manager that publishes itself when it is created and is kept across scene loads.
template <class T, class Base = Component>
class PersistentComponentSingleton : public Base {
public:
    /// None until the first `T` has been created.
    static Ref<T> Instance() { return instance; }

protected:
    /// A later duplicate destroys its whole object here, so an override calls this first and goes
    /// on only `if (!IsDestroyed())`.
    void OnCreate() override {
        if (instance) return this->Object().DestroyNow();
        instance = dynamic_cast<T*>(this);
        this->Object().KeepAcrossScenes();
    }

private:
    static inline Ref<T> instance;
};
