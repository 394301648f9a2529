#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/base/ref.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene_object.h"

inline namespace engine {

/// One behaviour of a scene object, added with `SceneObject::Add`.
///
/// Copying an object copies its components by their copy constructors; see `Copy`. A constructor
/// must not touch the scene: that is what `OnCreate` is for.
class Component : public Entity {
public:
    SceneObject& Object() const { return *object; }
    Vec3 Position() const { return object->Position(); }

    /// Non-zero, and shared with no other component or object: objects count up from 1 and
    /// components down from -1.
    int InstanceId() const { return instanceId; }

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);

    /// Between `OnEnable` and `OnDisable`: enabled, on an object that is active in a scene.
    bool IsRunning() const { return life.running; }

    /// Removes this component alone, at the end of the frame or at once.
    void Destroy();
    void DestroyNow();

    /// Runs the routine at once to its first wait. It ends early when the object is deactivated or
    /// this component destroyed; disabling the component does not end it.
    TaskId StartRoutine(Routine routine);
    void StopRoutines();

    /// Calls after a scaled delay, next frame at the earliest, also while the object is inactive.
    TaskId CallAfter(float delay, std::function<void()> call);
    TaskId CallEvery(float firstDelay, float period, std::function<void()> call);
    void CancelCalls();

    /// Ends one routine or call. One that has ended already is ignored.
    void StopTask(TaskId task);
    bool IsTaskRunning(TaskId task) const;

    std::string Describe() const override;

protected:
    Component() = default;
    Component(const Component& original)
        : Entity(original), copier(original.copier), enabled(original.enabled) {}

    /// Once, when the object is first active in a scene, even if this component is disabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first frame callback.
    virtual void OnStart() {}
    virtual void OnDisable() {}
    /// Only after an `OnCreate`. References to the object still hold during it.
    virtual void OnDestroy() {}

    /// After the object has been put under another parent; also on inactive objects and templates.
    /// A copy hears it too, having kept its local placement.
    virtual void OnParentChanged(bool /*keptWorld*/) {}

    virtual void OnAppPause(bool /*paused*/) {}
    virtual void OnAppFocus(bool /*focused*/) {}
    virtual void OnAppQuit() {}

private:
    friend class SceneObject;
    friend class Scheduler;
    friend class World;

    enum Tick : std::uint8_t { FrameTick, LateTick, FixedTick, TickCount };

    // A component that does not override one of these leaves its list at the first call. They are
    // private so that no override can call them.
    virtual void OnFrame() { Ignore(FrameTick); }
    virtual void OnLateFrame() { Ignore(LateTick); }
    virtual void OnFixedStep() { Ignore(FixedTick); }

    void Ignore(Tick tick);

    struct Life {
        std::array<int, TickCount> places{-1, -1, -1};
        std::array<bool, TickCount> ignores{};
        int tasks = 0;
        bool created = false, started = false, running = false, dying = false;
    };

    SceneObject* object = nullptr;
    ComponentCopier copier = nullptr;
    Life life;
    int instanceId = 0;
    bool enabled = true;
};

/// Copies the object of `original` and gives the matching component of the copy.
template <std::derived_from<Component> T>
T& Copy(const T& original, SceneObject* parent = nullptr) {
    return static_cast<T&>(SceneObject::CopyOf(original.Object(), original, parent));
}

}  // namespace engine
