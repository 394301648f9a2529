#include <algorithm>
#include <cstdint>

#include <benchmark/benchmark.h>

#include "bench/endless_battle.h"
#include "game/battle/game_manager.h"
#include "tests/support/allocation_count.h"

namespace {

constexpr int Frames = 1200;
constexpr int DrawnFrames = 300;

/// Long enough for the pictures that are made ahead of need to be done with.
constexpr int WarmingFrames = 200;

/// A whole frame of the battle scene, overlay included, without drawing.
void BattleFrame(benchmark::State& state) {
    EndlessBattle battle(static_cast<int>(state.range(0)));
    const std::int64_t allocationsBefore = AllocationCount();
    const int killedBefore = GameManager::Instance()->Killed();
    for ([[maybe_unused]] const auto iteration : state) battle.Step();

    const auto allocated = static_cast<double>(AllocationCount() - allocationsBefore);
    state.counters["allocs"] = {allocated, benchmark::Counter::kAvgIterations};
    state.counters["kills"] = GameManager::Instance()->Killed() - killedBefore;
}
BENCHMARK(BattleFrame)
    ->Arg(50)
    ->Arg(100)
    ->Arg(200)
    ->Arg(400)
    ->Iterations(Frames)
    ->Unit(benchmark::kMillisecond);

/// The same frame, drawn and waited for. The counters are those of the busiest frame.
void DrawFrame(benchmark::State& state) {
    EndlessBattle battle(static_cast<int>(state.range(0)));
    const auto drawFrame = [&battle] {
        battle.Step();
        return battle.host.Draw();
    };
    for (int frame = 0; frame < WarmingFrames; ++frame) drawFrame();

    FrameStats most;
    for ([[maybe_unused]] const auto iteration : state) {
        const FrameStats stats = drawFrame();
        most.drawCalls = std::max(most.drawCalls, stats.drawCalls);
        most.modelTriangles = std::max(most.modelTriangles, stats.modelTriangles);
        most.quads = std::max(most.quads, stats.quads);
    }
    state.counters["draw_calls"] = most.drawCalls;
    state.counters["triangles"] = most.modelTriangles;
    state.counters["quads"] = most.quads;
}
BENCHMARK(DrawFrame)
    ->Arg(50)
    ->Arg(200)
    ->Iterations(DrawnFrames)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
