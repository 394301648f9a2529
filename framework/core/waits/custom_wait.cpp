#include "framework/core/waits/custom_wait.h"

#include "engine/scene/clock.h"
#include "framework/core/waits/coroutine_util.h"

namespace Zentha::Common {
namespace {

/// Calls a copy, because the callback may destroy the wait that holds it.
void Call(std::function<void()> callback) {
    if (callback) callback();
}

}  // namespace

void CustomWait::Run() {
    const std::weak_ptr<Life> alive = life;
    const TaskId before = coroutine;
    const TaskId started = CoroutineUtil::StartCoroutine(Count(alive));
    // A callback of the first step may have destroyed the wait, or run it again.
    if (!alive.expired() && coroutine == before) coroutine = started;
}

void CustomWait::Kill() {
    CoroutineUtil::StopCoroutine(coroutine);
    isRunning = false;
}

Routine CustomWait::Count(std::weak_ptr<Life> alive) {
    isRunning = true;
    Call(onStart);
    if (alive.expired() || !isRunning) co_return;

    remainTime = waitTime - offsetTime;
    while (!alive.expired()) {
        remainTime -= Clock::Delta();
        if (remainTime <= 0) {
            isRunning = false;
            co_return Call(onComplete);
        }
        if (breakCondition && breakCondition()) {
            if (!alive.expired()) Call(onBreak);
            if (!alive.expired()) Kill();
            co_return;
        }
        co_await NextFrame();
    }
}

}  // namespace Zentha::Common
