/*
 * Hands out copies from pools under one container, and takes them back on request, beyond a cap or
 * after a countdown. `Init` makes the container and has to come first. Delayed releases are
 * countdowns under the object's instance id, stepped in the late frame by this component's own
 * manager. The sample waits begun in `OnStart` go through `WaitUtil` instead, so `OnDestroy` has
 * to remove them.
 */
#include "framework/demo/pools/example_pools_manager.h"

#include <utility>

#include "engine/base/log.h"
#include "engine/base/text.h"
#include "framework/core/diagnostics/benchmark.h"
#include "framework/core/waits/wait_util.h"

namespace Zentha::Demo {
namespace {

namespace WaitUtil = Common::WaitUtil;

constexpr float benchmarkSeconds = 15;
constexpr int preparedCopies = 3;

}  // namespace

Ref<ExamplePoolsManager> ExamplePoolsManager::Instance() {
    // The search runs only while no instance is held.
    if (!instance) instance = SceneObject::FindAnywhere<ExamplePoolsManager>();
    return instance;
}

void ExamplePoolsManager::Init() {
    pools.emplace("Pools", preparedCopies, &Object());
    if (!mBuiltInPool) return;
    // A pool made by the scene is optional. It moves under the container's object, then joins the
    // other pools.
    mBuiltInPool->SetParent(pools->container.Get());
    pools->Add(mBuiltInPool);
}

Component& ExamplePoolsManager::Spawn(Ref<Component> source, Vec3 position) {
    Component& item = Pools().Spawn(source, position);
    auto& pool = Pools().Get(source);
    // The cap is checked after the spawn: with ten copies out, the new one makes eleven, and the
    // front of the list goes back.
    if (std::ssize(pool.ActiveList()) > MostCopies) pool.Release(pool.ActiveList().front());
    return item;
}

void ExamplePoolsManager::Release(SceneObject& object, float countdown) {
    if (countdown == 0) {
        // A countdown left pending would fire later and could release the object while it is in
        // use again.
        UnRegistereWait(object.InstanceId());
        return Release(object);
    }
    auto wait = std::make_shared<WaitUtil::CountdownEvent>(object.InstanceId());
    wait->waitTime = countdown;
    // The object may be destroyed before the time is up, so the handler holds a `Ref` and tests
    // it.
    wait->doSomething = [this, target = Ref(object)](float) {
        if (target) Release(*target);
    };
    RegisterWait(std::move(wait));
}

void ExamplePoolsManager::RegisterWait(std::shared_ptr<WaitUtil::CountdownEvent> countdown) {
    countdowns.Register(std::move(countdown));
    // Countdowns advance only in `OnLateFrame`, so the component is switched on in case it was
    // disabled.
    SetEnabled(true);
}

void ExamplePoolsManager::OnStart() {
    Common::Benchmark::Instance()->StartBenchmark(benchmarkSeconds, [](int fps, int min, int max) {
        Log::Info(Format("Benmark Finished: FPS:{0} MinFPS:{1} MaxFPS:{2}", fps, min, max));
    });
    StartWaits();
}

void ExamplePoolsManager::OnFrame() {
    fpsCounter.Update(Clock::Delta());
    if (fpsCounter.Updated()) Log::Info("FPS: " + ToText(fpsCounter.Fps()));
}

/// Waits outlive scenes unless they are removed.
void ExamplePoolsManager::OnDestroy() {
    for (const auto& wait : timedWaits) WaitUtil::RemoveCountdownEvent(wait);
    if (conditionWait) WaitUtil::RemoveConditionEvent(conditionWait);
}

Common::PoolsContainer<Component>& ExamplePoolsManager::Pools() {
    if (!pools) throw Error("{} is used before its Init", Describe());
    return *pools;
}

void ExamplePoolsManager::StartWaits() {
    // Shared by two waits: the 9 second one sets it to 9, which makes the condition of the other
    // true. The copies in the lambdas keep it alive after this method returns.
    const auto a = std::make_shared<int>(0);
    timedWaits = {
        WaitUtil::Start(3, [](float) { Log::Info("Wait 3s"); }),
        WaitUtil::Start(5, [](float) { Log::Info("Wait 5f"); }),
        WaitUtil::Start(7, [](float) { Log::Info("Wait 7f"); }),
        WaitUtil::Start(9,
                        [a](float) {
                            Log::Info("Wait 9f");
                            *a = 9;
                        }),
    };
    conditionWait = WaitUtil::Start([a] { return *a == 9; }, [] { Log::Info("Wait till a = 9"); });
}

}  // namespace Zentha::Demo
