#pragma once

#include <functional>
#include <memory>

#include "engine/scene/routine.h"
#include "framework/core/waits/wait_events.h"

namespace Zentha::Common {

/// A reusable wait in scaled time: fill in its fields, then `Run` it. It stops when it is
/// destroyed, also from one of its own callbacks.
class CustomWait {
public:
    CustomWait() = default;
    CustomWait(const CustomWait&) = delete;
    CustomWait& operator=(const CustomWait&) = delete;

    /// The present frame counts already. Running a wait that is running makes it count twice.
    void Run();

    /// Stops it without a callback.
    void Kill();
    void Dispose() { Kill(); }

    bool IsRunning() const { return isRunning; }
    float RemainTime() const { return remainTime; }

    /// From 0 to 1, and a little beyond in the last frame. A wait of no length is always at 1.
    float GetProgress() const { return waitTime == 0 ? 1 : 1 - remainTime / waitTime; }

    std::function<void()> onStart;
    std::function<void()> onComplete;
    ConditionalDelegate breakCondition;  ///< Ends the wait early, with `onBreak`.
    std::function<void()> onBreak;
    float waitTime = 0;
    float offsetTime = 0;  ///< Counted as having passed at the start.

private:
    struct Life {};

    Routine Count(std::weak_ptr<Life> alive);

    std::shared_ptr<Life> life = std::make_shared<Life>();
    TaskId coroutine{};
    bool isRunning = false;
    float remainTime = 0;
};

}  // namespace Zentha::Common
