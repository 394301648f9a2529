/*
 * Drives the timer tasks and supplies the clocks they reckon by. Frame times add up to a second,
 * then one tick hands both clock readings to the running tasks and drops the others from the list.
 * The server reading is the device's time plus an offset taken from a reply; until one arrives it
 * is 0, and the tasks go by the device. Losing focus discards the reading, and the next request
 * for it fetches again.
 */
#include "framework/data/timers/timer_task_manager.h"

#include <algorithm>
#include <memory>
#include <optional>

#include "engine/base/error.h"
#include "engine/base/guarded.h"
#include "engine/scene/engine_local.h"
#include "engine/scene/local_time.h"
#include "framework/core/time/time_service.h"
#include "framework/core/waits/wait_util.h"
#include "framework/data/timers/timer_task.h"

namespace Zentha::Pattern::Data {

TimerTaskManager& TimerTaskManager::Instance() {
    auto& instance = EngineLocal<std::shared_ptr<TimerTaskManager>>();
    if (!instance) {
        instance = std::make_shared<TimerTaskManager>();
        Common::WaitUtil::AddUpdate(instance);
        instance->SyncTimers();
    }
    return *instance;
}

void TimerTaskManager::AddTimerTask(TimerTask& task) {
    // Compared by address, so a task that registers on each start and reload is still ticked once.
    if (std::ranges::count(timerTasks, &task, &Ref<TimerTask>::Get) == 0) {
        timerTasks.emplace_back(task);
    }
}

std::int64_t TimerTaskManager::GetCurrentServerSeconds() {
    SyncTimers();
    if (!timeServerFetched) return 0;
    // The offset is added before the division, so that the fractions of both count: 1600 ms and
    // 700 ms give 2 s, not 1.
    return (GetMillisSinceBoot() + serverTimeOffset.InMilliseconds()) / MILLISECONDS_PER_SECOND;
}

std::int64_t TimerTaskManager::GetSecondsSinceBoot() const {
    return GetMillisSinceBoot() / MILLISECONDS_PER_SECOND;
}

std::int64_t TimerTaskManager::GetMillisSinceBoot() const {
    return (LocalNow() - dayZero).InMilliseconds();
}

Moment TimerTaskManager::GetNow() const { return LocalNow() + serverTimeOffset; }

void TimerTaskManager::SyncTimers() {
    // Each tick comes through here, so without the second flag a slow reply would draw another
    // request every second.
    if (timeServerFetched || fetchingTimeServer) return;
    const HttpRequest request = Common::TimeService::Instance().Send();
    fetchingTimeServer = true;
    Common::WaitUtil::Start([request] { return request.IsDone(); },
                            [this, request] { TakeReply(request.Reply()); });
}

void TimerTaskManager::OnFocusChange(bool focus) {
    if (focus) {
        SyncTimers();
    } else {
        timeServerFetched = false;
    }
}

void TimerTaskManager::Update(float unscaledDeltaTime) {
    if (timerTasks.empty()) return;
    secondsElapsed += unscaledDeltaTime;
    if (secondsElapsed < 1) return;
    // One second is taken off instead of resetting: a frame of 2.5 s ticks once and leaves 1.5, so
    // the next frame ticks again.
    secondsElapsed -= 1;
    Tick();
}

void TimerTaskManager::TakeReply(const HttpReply& reply) {
    const std::optional<Moment> serverTime = Common::TimeService::TimeIn(reply);
    // Cleared even when the reply holds no time, so that the next request for the server's seconds
    // tries again.
    fetchingTimeServer = false;
    timeServerFetched = serverTime.has_value();
    serverTimeOffset = serverTime ? *serverTime - LocalNow() : TimeLength();
}

void TimerTaskManager::Tick() {
    const std::int64_t serverSeconds = GetCurrentServerSeconds();
    const std::int64_t localSeconds = GetSecondsSinceBoot();
    // Backwards, so that a task added by a completion waits for the next tick.
    for (auto at = std::ssize(timerTasks) - 1; at >= 0; --at) {
        TimerTask* task = At(timerTasks, at).Get();
        if (task && task->IsRunning()) {
            // Guarded, so that a completion that throws does not cost the remaining tasks their
            // tick.
            Guarded(nullptr, [&] { task->Update(serverSeconds, localSeconds, 1); });
        } else {
            timerTasks.erase(timerTasks.begin() + at);
        }
    }
}

}  // namespace Zentha::Pattern::Data
