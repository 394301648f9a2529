#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/base/job.h"
#include "engine/scene/engine_local.h"

namespace Zentha::Common {

/// Counts many timers at once on the worker threads. Its owner calls `Update` in its frame callback
/// and `CompleteUpdate` in its late one. Any other call in between first waits for the workers.
class TimeCounterJobSystem {
public:
    using DelegateTimeCounterFinished = std::function<void(int id, float timeTarget, bool loop)>;

    TimeCounterJobSystem() { instance = this; }
    ~TimeCounterJobSystem();

    /// The system last created; once that is gone, one that belongs to the engine.
    static TimeCounterJobSystem& Instance() {
        if (!instance) instance = &EngineLocal<TimeCounterJobSystem>();
        return *instance;
    }

    /// Sets the workers counting. A timer finishes once its time is strictly past its target.
    void Update(float deltaTime);

    /// Waits for the workers, then restarts or removes each finished timer and calls it back.
    void CompleteUpdate();

    /// Adds a timer under an id that is not in use: the last one freed, or else a new one.
    void Register(float timeTarget, bool loop, DelegateTimeCounterFinished onFinished);

    /// A timer that has this id already takes the target and the loop switch, but keeps its elapsed
    /// time and its callback.
    void Register(int id, float timeTarget, bool loop, DelegateTimeCounterFinished onFinished);

    /// Removes a timer without calling it back. Its id is not handed out again.
    void Stop(int id);

    /// Has the next `CompleteUpdate` report the timer, whether or not time has passed.
    void Finish(int id);
    void FinishAll();

    /// Removes every timer and starts the ids anew.
    void Dispose();

private:
    struct InputData {
        int id;
        float timeTarget;
        bool loop;
    };

    struct OutputData {
        float elapsedTime = 0;
        bool finished = false;
    };

    // Shared, so that a callback may stop its own timer while it runs.
    using Callback = std::shared_ptr<const DelegateTimeCounterFinished>;

    struct Entry {
        std::size_t index;
        Callback onFinished;
    };

    void Count(std::size_t index, float deltaTime);
    void Report(std::size_t index);
    void FinishAt(std::size_t index);
    void RemoveAt(std::size_t index);
    int TakeUnusedId();

    static inline TimeCounterJobSystem* instance = nullptr;

    std::vector<InputData> inputData;
    std::vector<OutputData> outputData;
    std::unordered_map<int, Entry> entries;
    std::vector<int> removedIds;
    int autoIncrementId = 0;
    Job job;  // Last, so that the workers are done before the lists are destroyed.
};

}  // namespace Zentha::Common
