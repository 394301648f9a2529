#pragma once

#include <any>
#include <concepts>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/base/error.h"
#include "engine/base/type_name.h"
#include "engine/scene/component.h"
#include "framework/core/locator/service.h"

/// Maps a requested type to the class that serves it: a singleton is made when it is first
/// resolved, a transient every time. A registration replaces an earlier one for the same type.
/// A component that has been destroyed, as by a scene load, counts as unresolved.
class ServiceLocatorLazy {
public:
    static ServiceLocatorLazy& Instance();

    /// A component is made on a new scene object.
    template <class TAbstract, std::derived_from<TAbstract> TConcrete = TAbstract>
    void RegisterSingleton() {
        singletons[typeid(TAbstract)] = &Make<TAbstract, TConcrete>;
    }

    /// The component is taken from a copy of the template.
    template <class TAbstract, std::derived_from<TAbstract> TConcrete = TAbstract>
    void RegisterSingleton(std::string templateName) {
        RegisterSingleton<TAbstract, TConcrete>();
        singletonsTemplateName[typeid(TAbstract)] = std::move(templateName);
    }

    /// Registers an instance that is resolved already.
    template <class TConcrete>
    void RegisterSingleton(Service<TConcrete> instance) {
        RegisterSingleton<TConcrete>();
        Store(Describe(instance, &Make<TConcrete, TConcrete>));
    }

    template <class TConcrete>
    void RegisterSingletonReflectThree(Service<TConcrete> instance) {
        RegisterSingleton<TConcrete>(std::move(instance));
    }

    template <class TConcrete>
    Service<TConcrete> RegisterSingletionAndResolve() {
        RegisterSingleton<TConcrete>();
        return Resolve<TConcrete>();
    }

    /// Not for components: nothing would own their objects.
    template <class TAbstract, std::derived_from<TAbstract> TConcrete>
        requires(!std::derived_from<TConcrete, Component>)
    void RegisterTransient() {
        transients[typeid(TAbstract)] = &Make<TAbstract, TConcrete>;
    }

    /// The template serves only if the type is also registered as a singleton.
    template <class TAbstract, class TConcrete>
    void RegisterTransient(std::string templateName) {
        RegisterTransient<TAbstract, TConcrete>();
        singletonsTemplateName[typeid(TAbstract)] = std::move(templateName);
    }

    /// None for a type that is not registered. With `onlyExisting` no singleton is made.
    template <class T>
    Service<T> Resolve(bool onlyExisting = false) {
        const std::any service = Resolve(typeid(T), onlyExisting);
        return service.has_value() ? std::any_cast<Service<T>>(service) : Service<T>();
    }

    /// Throws Error unless the singleton has been resolved.
    template <class T>
    Service<T> ResolveUnSafe() {
        if (!WasResolved<T>()) throw Error("{} has not been resolved", FullTypeName(typeid(T)));
        return Resolve<T>();
    }

    /// Forgets the instance. The registration stays, so the next `Resolve` makes another.
    template <class T>
    void UnRegisterSingleton() {
        Forget(typeid(T));
    }

    template <class T>
    bool WasRegisterSingleton() const {
        return singletons.contains(typeid(T));
    }

    template <class T>
    bool WasResolved() const {
        return FindResolved(typeid(T)) != nullptr;
    }

    bool IsEmpty() const { return singletons.empty() && transients.empty(); }

    /// Starts the routine of each resolved `IMultiSceneSingleton` component, oldest first.
    void HandleNewSceneLoaded();

    /// Forgets everything but the resolved `IMultiSceneSingleton`s.
    void Reset();

private:
    struct Resolved;

    /// The template's name is empty when there is none.
    using Maker = Resolved (*)(const std::string& templateName);

    struct Resolved {
        std::type_index requested;
        std::any service;
        Maker maker;
        Ref<Component> component;
        IMultiSceneSingleton* multiScene = nullptr;

        void StartSceneRoutine() const;
    };

    template <class T>
    static Resolved Describe(const Service<T>& service, Maker maker) {
        if (!service) throw Error("The instance of {} is missing", FullTypeName(typeid(T)));
        Resolved resolved{typeid(T), service, maker};
        if constexpr (std::is_polymorphic_v<T>) {
            resolved.component = dynamic_cast<Component*>(service.Get());
            resolved.multiScene = dynamic_cast<IMultiSceneSingleton*>(service.Get());
        }
        return resolved;
    }

    template <class TAbstract, class TConcrete>
    static Resolved Make([[maybe_unused]] const std::string& templateName) {
        if constexpr (!std::is_default_constructible_v<TConcrete>) {
            throw Error("{} cannot be made without arguments", FullTypeName(typeid(TConcrete)));
        } else if constexpr (std::derived_from<TConcrete, Component>) {
            const Ref<TAbstract> made = templateName.empty()
                                            ? CreateHost(typeid(TAbstract)).Add<TConcrete>()
                                            : CopyTemplate(templateName).Get<TAbstract>();
            return Describe<TAbstract>(made, &Make<TAbstract, TConcrete>);
        } else {
            return Describe<TAbstract>(std::make_shared<TConcrete>(), &Make<TAbstract, TConcrete>);
        }
    }

    static SceneObject& CreateHost(const std::type_info& requested);
    static SceneObject& CopyTemplate(const std::string& templateName);

    std::any Resolve(std::type_index requested, bool onlyExisting);
    const Resolved* FindResolved(std::type_index requested) const;
    void Store(Resolved resolved);
    void Forget(std::type_index requested);

    std::map<std::type_index, Maker> singletons;
    std::map<std::type_index, Maker> transients;
    std::map<std::type_index, std::string> singletonsTemplateName;
    std::vector<Resolved> singletonInstances;
};
