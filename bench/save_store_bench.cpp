#include <benchmark/benchmark.h>

#include "engine/base/text.h"
#include "engine/host/headless_host.h"
#include "engine/storage/save_store.h"

namespace {

/// About as many keys as a finished campaign leaves.
void FillSave() {
    for (const char* stem : {"Card", "Land", "Level", "failcount", "pass_level", "play_times",
                             "totalLose_before_firstwin", "Unlocked_Age_"}) {
        for (int i = 1; i <= 20; ++i) SaveStore::Main().Set(stem + ToText(i), i);
    }
}

/// Budget: 200 ns.
void SaveStoreRead(benchmark::State& state) {
    const HeadlessHost host;
    FillSave();
    for (auto _ : state) {
        benchmark::DoNotOptimize(SaveStore::Main().Get("totalLose_before_firstwin12", 0));
    }
}
BENCHMARK(SaveStoreRead);

/// A whole frame that changes two keys and commits them.
void SaveStoreCommit(benchmark::State& state) {
    HeadlessHost host;
    FillSave();
    int gold = 0;
    for (auto _ : state) {
        SaveStore::Main().Set("Gold", ++gold);
        SaveStore::Main().Set("Level3", gold);
        host.Step();
    }
}
BENCHMARK(SaveStoreCommit)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
