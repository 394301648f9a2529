/*
 * Times one host step while 10,000 objects each run a trivial per-frame callback. Creating the
 * objects and stepping the host three times happen before the timed loop.
 */
#include <benchmark/benchmark.h>

#include "engine/host/headless_host.h"
#include "engine/scene/component.h"

namespace {

class Counter : public Component {
    void OnFrame() override { benchmark::DoNotOptimize(elapsed += Clock::Delta()); }

    float elapsed = 0;
};

void FrameCallbacks(benchmark::State& state) {
    HeadlessHost host;
    for (int i = 0; i < state.range(0); ++i) SceneObject::Create().Add<Counter>();
    host.Step(3);
    for ([[maybe_unused]] auto frame : state) host.Step();
}
BENCHMARK(FrameCallbacks)->Arg(10'000)->Unit(benchmark::kMillisecond);

}  // namespace
