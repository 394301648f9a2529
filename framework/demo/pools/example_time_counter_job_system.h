#pragma once

#include <optional>

#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/scene/component.h"
#include "framework/core/time/time_counter_job_system.h"

namespace Zentha::Demo {

/// Runs one looping counter on the worker threads, and logs each time it is up.
class ExampleTimeCounterJobSystem : public Component {
private:
    void OnStart() override {
        counters.emplace().Register(3, true, [](int id, float time, bool loop) {
            Log::Info(Format("Time counter finished id:{0}, time:{1}, loop:{2}", id, time, loop));
        });
    }

    void OnFrame() override { counters->Update(Clock::Delta()); }
    void OnLateFrame() override { counters->CompleteUpdate(); }
    void OnDestroy() override { counters.reset(); }

    std::optional<Common::TimeCounterJobSystem> counters;
};

}  // namespace Zentha::Demo
