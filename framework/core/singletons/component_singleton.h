#pragma once

#include <typeinfo>

#include "engine/base/log.h"
#include "engine/base/type_name.h"
#include "engine/scene/component.h"

/// Like `Singleton`, but every `T` is kept across scene loads, and finding two is an error.
template <class T>
class ComponentSingleton : public Component {
public:
    static Ref<T> Instance() {
        if (instance) return instance;
        const auto found = SceneObject::FindAllAnywhere<T>();
        if (found.size() > 1) {
            Log::Error("There is more than one " + ShortTypeName(typeid(T)) + " in the scene.");
        }
        instance = found.empty() ? &SceneObject::Create().Add<T>() : found.front();
        return instance;
    }

protected:
    void OnCreate() override {
        if (Instance()) Object().KeepAcrossScenes();
    }

private:
    static inline Ref<T> instance;
};
