/*
 * Turns a requested type into a service through registered maker functions. A resolve looks for a
 * singleton registration first, then a transient one. Singletons made here are stored with their
 * maker, and that list feeds both later resolves and the scene routines.
 */
#include "framework/core/locator/service_locator_lazy.h"

#include <algorithm>

#include "engine/scene/engine_local.h"
#include "engine/scene/templates.h"

ServiceLocatorLazy& ServiceLocatorLazy::Instance() { return EngineLocal<ServiceLocatorLazy>(); }

void ServiceLocatorLazy::HandleNewSceneLoaded() {
    // A copy, because a routine may resolve further services.
    for (const Resolved& resolved : std::vector(singletonInstances)) resolved.StartSceneRoutine();
}

void ServiceLocatorLazy::Reset() {
    singletons.clear();
    transients.clear();
    singletonsTemplateName.clear();
    std::erase_if(singletonInstances, [](const Resolved& resolved) {
        return !resolved.multiScene || resolved.component.IsExpired();
    });
    // Clearing the maps dropped these registrations too, so each survivor's maker is put back. Its
    // template name is not: if the component is later destroyed, the next one is made on a new
    // host.
    for (const Resolved& kept : singletonInstances) singletons[kept.requested] = kept.maker;
}

void ServiceLocatorLazy::Resolved::StartSceneRoutine() const {
    // A plain object has no component to run the routine on, so it is skipped here even though
    // `Reset` keeps it.
    if (component && multiScene) component->StartRoutine(multiScene->HandleNewSceneLoaded());
}

SceneObject& ServiceLocatorLazy::CreateHost(const std::type_info& requested) {
    return SceneObject::Create(FullTypeName(requested) + " (singleton)");
}

SceneObject& ServiceLocatorLazy::CopyTemplate(const std::string& templateName) {
    const SceneObject* source = Templates::Find(templateName);
    if (!source) throw Error("There is no template named \"{}\"", templateName);
    return Copy(*source);
}

std::any ServiceLocatorLazy::Resolve(std::type_index requested, bool onlyExisting) {
    const auto singleton = singletons.find(requested);
    if (singleton == singletons.end()) {
        const auto transient = transients.find(requested);
        return transient == transients.end() ? std::any() : transient->second({}).service;
    }
    if (const Resolved* existing = FindResolved(requested)) return existing->service;
    if (onlyExisting) return {};

    // Indexing adds an empty name when none was registered, which the maker reads as having no
    // template.
    const Resolved made = singleton->second(singletonsTemplateName[requested]);
    // Stored before its routine starts, so that a routine resolving the same type finds this
    // instance instead of making a second.
    Store(made);
    made.StartSceneRoutine();
    return made.service;
}

auto ServiceLocatorLazy::FindResolved(std::type_index requested) const -> const Resolved* {
    const auto found = std::ranges::find(singletonInstances, requested, &Resolved::requested);
    return found == singletonInstances.end() || found->component.IsExpired() ? nullptr : &*found;
}

void ServiceLocatorLazy::Store(Resolved resolved) {
    // Keeps one entry per type, and also clears out an expired one that `FindResolved` passed
    // over.
    Forget(resolved.requested);
    singletonInstances.push_back(std::move(resolved));
}

void ServiceLocatorLazy::Forget(std::type_index requested) {
    std::erase_if(singletonInstances, [requested](const Resolved& resolved) {
        return resolved.requested == requested;
    });
}
