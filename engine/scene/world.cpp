/*
 * Owns the scene objects and decides when their components get callbacks. A change of flags goes
 * through Refresh, which compares what a component should be with what its life record says and
 * calls what is owed. Newly enabled components wait in a pending list until StartPending moves
 * them to the tick lists that RunTick walks. Destruction marks the tree, says the farewells and
 * moves everything to a graveyard, so that running callbacks keep valid pointers until
 * FreeDestroyed empties it.
 */
#include "engine/scene/world.h"

#include <algorithm>
#include <utility>

#include "engine/base/guarded.h"
#include "engine/scene/engine_local.h"

inline namespace engine {
namespace {

template <class Tell>
void TellRunning(Tell tell) {
    for (Component* component : SceneObject::FindAllAnywhere<Component>()) {
        // Asked just before each call, since an earlier component's callback may have stopped this
        // one.
        if (component->IsRunning()) Guarded(component, [&] { tell(*component); });
    }
}

}  // namespace

World::World() {
    // Room for a full battle, so that the lists do not grow in the middle of one.
    constexpr std::size_t UsualComponents = 4096;
    for (auto& list : tickLists) list.reserve(UsualComponents);
    pendingStarts.reserve(UsualComponents);
}

World& World::Current() { return EngineLocal<World>(); }

SceneObject& World::Adopt(std::unique_ptr<SceneObject> object) {
    object->instanceId = ++lastInstanceId;
    object->placeInWorld = objects.size();
    return *objects.emplace_back(std::move(object));
}

void World::Refresh(SceneObject& object) {
    // All flags are set before any callback runs, so that each callback sees a settled tree.
    const std::size_t first = affected.size();
    Propagate(object, object.parent ? object.parent->activeInScene : !object.IsTemplate());
    for (std::size_t i = first; i < affected.size(); ++i) Refresh(*affected[i]);
    affected.resize(first);
}

void World::Propagate(SceneObject& object, bool parentActive) {
    const bool active = parentActive && object.active && !object.dying;
    if (std::exchange(object.activeInScene, active) == active) return;
    for (const auto& component : object.components) {
        // Delayed calls are left running here; SayFarewell ends those.
        if (!active) scheduler.Stop(*component, Scheduler::Kind::Routine);
        affected.push_back(component.get());
    }
    for (SceneObject* child : object.children) Propagate(*child, active);
}

void World::Refresh(Component& component) {
    Component::Life& life = component.life;
    // Asked again after OnCreate, which may deactivate the object or destroy the component.
    const auto isActive = [&] { return component.object->activeInScene && !life.dying; };

    if (!life.created && isActive()) {
        if (holds > 0) {
            // A component refreshed twice during a hold is listed twice, which does no harm:
            // Refresh calls only what is still owed.
            held.emplace_back(component);
            return;
        }
        life.created = true;
        Guarded(&component, [&] { component.OnCreate(); });
    }

    const bool running = life.created && component.enabled && isActive();
    if (std::exchange(life.running, running) == running) return;
    if (running) {
        // Before its first start a component waits for StartPending; one that has started rejoins
        // the tick lists at once.
        life.started ? Join(component) : pendingStarts.push_back(component);
        Guarded(&component, [&] { component.OnEnable(); });
    } else {
        for (const auto tick : {Component::FrameTick, Component::LateTick, Component::FixedTick}) {
            Leave(component, tick);
        }
        Guarded(&component, [&] { component.OnDisable(); });
    }
}

void World::Release() {
    if (--holds > 0) return;
    // Emptied first, so that a hold taken by one of the callbacks below gathers its own list.
    std::vector<Ref<Component>> waiting = std::exchange(held, {});
    // Components destroyed during the hold must go before the sort, which reads their objects.
    // Components of one object compare equal and keep the order in which they were held.
    std::erase(waiting, nullptr);
    std::ranges::stable_sort(waiting, {}, [](const auto& c) { return c->object->creationOrder; });
    for (const Ref<Component>& component : waiting) {
        if (component) Refresh(*component);
    }
}

void World::Join(Component& component) {
    for (std::size_t tick = 0; tick < tickLists.size(); ++tick) {
        if (component.life.ignores[tick]) continue;
        component.life.places[tick] = static_cast<int>(tickLists[tick].size());
        tickLists[tick].push_back(&component);
    }
}

// Leaves a null instead of closing the gap, since RunTick may be walking the list and the places
// of later components must still hold. A place of -1 means not listed, so leaving twice is
// harmless.
void World::Leave(Component& component, Component::Tick tick) {
    const int place = std::exchange(component.life.places[tick], -1);
    if (place >= 0) tickLists[tick][static_cast<std::size_t>(place)] = nullptr;
}

void World::StartPending() {
    // By index, since a start may enable more components.
    for (std::size_t i = 0; i < pendingStarts.size(); ++i) {
        Component* component = pendingStarts[i].Get();
        // A component disabled and enabled again before its start is listed twice; `started` lets
        // only one entry through.
        if (!component || !component->life.running || component->life.started) continue;
        component->life.started = true;
        // Joined before OnStart, so that a component that disables itself there is taken off
        // again.
        Join(*component);
        Guarded(component, [&] { component->OnStart(); });
    }
    pendingStarts.clear();
}

void World::RunFrameCallbacks() { RunTick(Component::FrameTick, &Component::OnFrame); }
void World::RunLateCallbacks() { RunTick(Component::LateTick, &Component::OnLateFrame); }
void World::RunFixedCallbacks() { RunTick(Component::FixedTick, &Component::OnFixedStep); }

void World::RunTick(Component::Tick tick, void (Component::*callback)()) {
    StartPending();
    std::vector<Component*>& list = tickLists[tick];
    bool hasGaps = false;
    // The count is fixed here, so components that join during the walk wait for the next one.
    for (std::size_t i = 0, count = list.size(); i < count; ++i) {
        if (Component* component = list[i]) {
            Guarded(component, [&] { (component->*callback)(); });
        } else {
            hasGaps = true;
        }
    }
    if (!hasGaps) return;
    std::erase(list, nullptr);
    // Places are list indexes, so closing gaps renumbers them: in {A, null, B}, B goes from 2 to
    // 1.
    for (int place = 0; Component * component : list) component->life.places[tick] = place++;
}

void World::Destroy(SceneObject& object) {
    if (object.dying) return;
    const std::size_t first = affected.size();
    // The whole tree is marked before the first farewell, so that no callback finds part of it
    // still active.
    MarkDying(object);
    for (std::size_t i = first; i < affected.size(); ++i) SayFarewell(*affected[i]);
    affected.resize(first);
    // A farewell may have destroyed a parent, and this object with it.
    if (object.IsDestroyed()) return;
    object.Unlink();
    Bury(object);
}

void World::Destroy(Component& component) {
    if (component.life.dying) return;
    SayFarewell(component);
    if (component.IsDestroyed()) return;
    component.Expire();
    auto& siblings = component.object->components;
    const auto owner = std::ranges::find(siblings, &component, &std::unique_ptr<Component>::get);
    graveyard.push_back(std::move(*owner));
    siblings.erase(owner);
}

void World::MarkDying(SceneObject& object) {
    object.dying = true;
    object.activeInScene = false;
    for (const auto& component : object.components) affected.push_back(component.get());
    for (SceneObject* child : object.children) MarkDying(*child);
}

void World::SayFarewell(Component& component) {
    if (std::exchange(component.life.dying, true)) return;
    Refresh(component);
    if (component.life.created) Guarded(&component, [&] { component.OnDestroy(); });
    // Stopped last, to end tasks that OnDisable or OnDestroy started too.
    scheduler.Stop(component, Scheduler::Kind::Routine);
    scheduler.Stop(component, Scheduler::Kind::Call);
}

void World::Bury(SceneObject& object) {
    object.dying = true;
    // One at a time: a child that joined during the farewells has its own still to say, and may
    // destroy or move its siblings in it.
    while (!object.children.empty()) {
        SceneObject& child = *object.children.back();
        object.children.pop_back();
        Bury(child);
    }
    for (std::size_t i = 0; i < object.components.size(); ++i) {
        // Returns at once for components that have had their farewell; one added during the
        // farewells gets its own here.
        SayFarewell(*object.components[i]);
        object.components[i]->Expire();
    }
    object.Expire();

    const std::size_t place = object.placeInWorld;
    // The last object fills the gap, so removal shifts nothing else: with 10 objects and place 3,
    // the one at 9 moves to 3.
    std::swap(objects[place], objects.back());
    objects[place]->placeInWorld = place;
    graveyard.push_back(std::move(objects.back()));
    objects.pop_back();
}

void World::DestroyAt(Entity& entity, double time) { doomed.push_back({entity, time}); }

void World::DestroyDue() {
    for (std::size_t i = 0; i < doomed.size(); ++i) {
        // A copy, since a farewell may call DestroyAt and make the vector move its entries.
        const Doom doom = doomed[i];
        if (doom.time > Clock::Now()) continue;
        if (auto* object = doom.entity.As<SceneObject>()) Destroy(*object);
        if (auto* component = doom.entity.As<Component>()) Destroy(*component);
    }
    std::erase_if(doomed, [](const Doom& doom) { return !doom.entity; });
}

void World::DestroyScenes(std::optional<int> index) {
    // Looked up afresh each time, since farewells make and move objects.
    const auto goes = [index](const SceneObject* root) {
        // Destroy returns at once for a dying root, so without this test a call from a farewell
        // would find the same root forever. With no index given, roots with a negative home
        // survive.
        return !root->dying && (index ? root->home == *index : root->home >= 0);
    };
    for (auto root = std::ranges::find_if(roots, goes); root != roots.end();
         root = std::ranges::find_if(roots, goes)) {
        Destroy(**root);
    }
}

void World::DestroyEverything() {
    // The scenes go first, since their objects may call on the survivors as they go.
    DestroyScenes();
    while (!roots.empty()) Destroy(*roots.back());
    while (!templateRoots.empty()) Destroy(*templateRoots.back());
    FreeDestroyed();
}

void World::FreeDestroyed() {
    // Ended routines are freed first, while the components they ran for still exist.
    scheduler.Sweep();
    graveyard.clear();
}

void World::TellPause(bool paused) {
    TellRunning([=](Component& c) { c.OnAppPause(paused); });
}
void World::TellFocus(bool focused) {
    TellRunning([=](Component& c) { c.OnAppFocus(focused); });
}
void World::TellQuit() {
    TellRunning([](Component& c) { c.OnAppQuit(); });
}

}  // namespace engine
