/*
 * Runs one frame-rate measurement at a time on a shared component. `StartBenchmark` fills the run
 * and enables the component; each frame then uses up the delay, next the duration, while the
 * counter gathers rates. The end disables it and reports through the callback.
 */
#include "framework/core/diagnostics/benchmark.h"

#include <algorithm>
#include <utility>

#include "engine/base/error.h"
#include "engine/scene/clock.h"
#include "framework/core/extensions/misc_extension.h"

namespace Zentha::Common {

Ref<Benchmark> Benchmark::Instance() {
    if (!instance) {
        instance = SceneObject::Create("Benchmark").Add<Benchmark>();
        instance->SetEnabled(false);
    }
    return instance;
}

void Benchmark::StartBenchmark(float duration, Finished onFinished, float delayStart) {
    if (!onFinished) throw Error("A benchmark needs a callback to report to");
    // A fresh run also resets the counter and the extremes, so nothing carries over.
    run = {.onFinished = std::move(onFinished), .durationLeft = duration, .delayLeft = delayStart};
    SetEnabled(true);
}

void Benchmark::OnStart() {
    if (!instance) instance = this;
    if (instance != this) Object().Destroy();
}

void Benchmark::OnFrame() {
    run.delayLeft -= Clock::Delta();
    if (run.delayLeft > 0) return;

    run.counter.Update(Clock::Delta());
    // The extremes move only on a newly worked-out rate; otherwise the counter's initial 0 would
    // become the minimum.
    if (run.counter.Updated()) {
        run.minFps = std::min(run.minFps, run.counter.Fps());
        run.maxFps = std::max(run.maxFps, run.counter.Fps());
    }

    run.durationLeft -= Clock::Delta();
    if (run.durationLeft > 0) return;
    // Put away first, so that the callback can start the next run.
    const Run ended = std::exchange(run, {});
    SetEnabled(false);
    MiscExtension::Raise(ended.onFinished, ended.counter.Fps(), ended.minFps, ended.maxFps);
}

}  // namespace Zentha::Common
