#pragma once

#include <typeinfo>

#include "engine/base/type_name.h"
#include "engine/scene/component.h"

/// A component of which there is one, found or made on first use: `class A : public Singleton<A>`.
template <class T>
class Singleton : public Component {
public:
    /// The scene's own `T`, which goes with its scene; failing that, a new one that stays for good.
    static Ref<T> Instance() {
        if (!instance) instance = SceneObject::FindAnywhere<T>();
        if (!instance) {
            SceneObject& host = SceneObject::Create(FullTypeName(typeid(T)) + " (Singleton)");
            host.KeepAcrossScenes();
            instance = host.Add<T>();
        }
        return instance;
    }

private:
    static inline Ref<T> instance;
};
