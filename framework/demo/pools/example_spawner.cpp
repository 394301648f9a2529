/*
 * Runs two endless routines while enabled: one spawns a random shape at a random position every
 * 0.1 seconds, the other gives the row a new spacing every second. Disabling stops both. The pools
 * manager needs its `Init` before the first spawn.
 */
#include "framework/demo/pools/example_spawner.h"

#include <array>

#include "engine/base/random.h"
#include "framework/demo/pools/example_pools_manager.h"

namespace Zentha::Demo {
namespace {

auto AnyOf(const auto& list) {
    // The upper bound is not drawn, so four shapes give 0 to 3, and the list needs at least one
    // element. The result is a copy, so it outlives a temporary list.
    return At(list, Random::Game().Int(0, static_cast<int>(list.size())));
}

}  // namespace

void ExampleSpawner::OnEnable() {
    StartRoutine(SpawnShapes());
    StartRoutine(RespaceRow());
}

Routine ExampleSpawner::SpawnShapes() {
    const Ref<ExamplePoolsManager> pools = ExamplePoolsManager::Instance();
    for (;;) {
        const auto shape = AnyOf(std::array{pools->redCubeTemplate, pools->blueCubeTemplate,
                                            pools->greenCubeTemplate, pools->sphereTemplate});
        co_await Seconds(0.1);
        pools->Spawn(shape, *AnyOf(spawnPositions));
    }
}

Routine ExampleSpawner::RespaceRow() {
    for (;;) {
        co_await Seconds(1);
        alignment->cellDistance = Random::Game().Float(1, 3);
        alignment->AlignByTweener();
    }
}

}  // namespace Zentha::Demo
