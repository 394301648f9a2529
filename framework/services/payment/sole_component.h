#pragma once

#include "framework/core/singletons/static_instance_component.h"

namespace Zentha::Service {

/// The first `T` created is the instance until its scene goes; a later one destroys its own object.
template <class T>
class SoleComponent : public StaticInstanceComponent<T> {
protected:
    void OnCreate() override {
        const Ref<T> registered = StaticInstanceComponent<T>::Instance();
        if (!registered) {
            this->SetInstance(static_cast<T*>(this));
        } else if (registered.Get() != this) {
            this->Object().Destroy();
        }
    }
};

}  // namespace Zentha::Service
