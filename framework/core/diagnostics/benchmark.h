#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "framework/core/diagnostics/fps_counter.h"

namespace Zentha::Common {

/// Measures the frame rate, second by second, over a stretch of scaled time.
class Benchmark : public Component {
public:
    using Finished = std::function<void(int fps, int minFps, int maxFps)>;

    /// Made on first use, disabled until it is started. It goes with its scene.
    static Ref<Benchmark> Instance();

    /// Reports the last, lowest and highest rate after the delay and the duration; 0, 1000 and 0 if
    /// not one whole second was measured. It replaces a run under way.
    void StartBenchmark(float duration, Finished onFinished, float delayStart = 0);

private:
    struct Run {
        Finished onFinished;
        float durationLeft = 0;
        float delayLeft = 0;
        FPSCounter counter;
        int minFps = 1000;
        int maxFps = 0;
    };

    void OnStart() override;
    void OnFrame() override;

    static inline Ref<Benchmark> instance;

    Run run;
};

}  // namespace Zentha::Common
