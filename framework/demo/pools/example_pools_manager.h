#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "framework/core/diagnostics/fps_counter.h"
#include "framework/core/pools/pools_container.h"
#include "framework/core/waits/wait_managers.h"

namespace Zentha::Demo {

/// A pool that a scene makes itself. An item is any one component of the pooled object.
class BuiltInTransformPool : public Common::CustomPool<Component> {
public:
    using CustomPool::CustomPool;
};

/// Shows pools with a cap and delayed release, and logs a series of waits and the frame rate.
class ExamplePoolsManager : public Component {
public:
    static constexpr int MostCopies = 10;

    /// The scene's, or none.
    static Ref<ExamplePoolsManager> Instance();

    std::shared_ptr<BuiltInTransformPool> mBuiltInPool;
    Template<Component> redCubeTemplate;
    Template<Component> blueCubeTemplate;
    Template<Component> greenCubeTemplate;
    Template<Component> sphereTemplate;

    /// Makes the pool container. Spawning and releasing throw Error before this.
    void Init();

    /// Beyond `MostCopies` of one source, the oldest is released.
    Component& Spawn(Ref<Component> source, Vec3 position);
    Component& Spawn(Ref<Component> source, const SceneObject& at) {
        return Spawn(source, at.Position());
    }

    std::vector<Ref<Component>> ActiveItems() { return Pools().GetActiveList(); }

    void Release(Component& item) { Pools().Release(item); }
    void Release(SceneObject& object) { Pools().Release(object); }

    /// After scaled seconds. It replaces the object's pending release; 0 releases at once.
    void Release(Component& item, float countdown) { Release(item.Object(), countdown); }
    void Release(SceneObject& object, float countdown);

    void RegisterWait(std::shared_ptr<Common::WaitUtil::CountdownEvent> countdown);
    void UnRegistereWait(int id) { countdowns.UnRegister(id); }

private:
    void OnStart() override;
    void OnFrame() override;
    void OnLateFrame() override { countdowns.Step(); }
    void OnDestroy() override;

    Common::PoolsContainer<Component>& Pools();
    void StartWaits();

    static inline Ref<ExamplePoolsManager> instance;

    std::optional<Common::PoolsContainer<Component>> pools;
    Common::CountdownEventsManager countdowns;
    Common::FPSCounter fpsCounter;
    std::vector<std::shared_ptr<Common::WaitUtil::CountdownEvent>> timedWaits;
    std::shared_ptr<Common::WaitUtil::ConditionEvent> conditionWait;
};

}  // namespace Zentha::Demo
