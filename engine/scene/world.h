#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/scheduler.h"

inline namespace engine {

/// Owns every object and takes components through their life. Internal to the scene module.
class World {
public:
    World();

    static World& Current();

    SceneObject& Adopt(std::unique_ptr<SceneObject> object);
    void Adopt(Component& component) { component.instanceId = --lastComponentId; }
    int LiveCount() const { return static_cast<int>(objects.size()); }

    /// Brings the tree's components in line with its active flags.
    void Refresh(SceneObject& object);
    /// Gives the component the create, enable or disable callbacks that it is owed.
    void Refresh(Component& component);
    void Leave(Component& component, Component::Tick tick);

    void Hold() { ++holds; }
    void Release();

    void Destroy(SceneObject& object);
    void Destroy(Component& component);
    void DestroyAt(Entity& entity, double time);
    void DestroyDue();
    /// Destroys the roots of one scene, or of all.
    void DestroyScenes(std::optional<int> index = std::nullopt);
    void DestroyEverything();
    void FreeDestroyed();

    void StartPending();
    void RunFrameCallbacks();
    void RunLateCallbacks();
    void RunFixedCallbacks();

    void TellPause(bool paused);
    void TellFocus(bool focused);
    void TellQuit();

    Scheduler scheduler;
    std::vector<SceneObject*> roots;
    std::vector<SceneObject*> templateRoots;
    int sceneOfNewRoots = 0;

private:
    struct Doom {
        Ref<Entity> entity;
        double time;
    };

    void Propagate(SceneObject& object, bool parentActive);
    void MarkDying(SceneObject& object);
    void SayFarewell(Component& component);
    void Bury(SceneObject& object);
    void Join(Component& component);
    void RunTick(Component::Tick tick, void (Component::*callback)());

    std::vector<std::unique_ptr<SceneObject>> objects;
    std::vector<std::unique_ptr<Entity>> graveyard;
    std::vector<Doom> doomed;
    std::array<std::vector<Component*>, Component::TickCount> tickLists;
    std::vector<Ref<Component>> pendingStarts;
    std::vector<Ref<Component>> held;
    // A stack of components owed a callback; nested changes work above the outer ones' entries.
    std::vector<Component*> affected;
    int holds = 0;
    int lastInstanceId = 0;
    int lastComponentId = 0;
};

}  // namespace engine
