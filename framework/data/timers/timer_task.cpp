/*
 * Keeps two counts for a task: the one shown, and one kept by the server's clock that overrides it
 * when that clock has moved on. Start, or a load that finds time left, hands the task to the
 * manager, whose ticks call Update with the current readings. The counts are stored with their
 * last readings, so time spent with the app closed comes off at a later tick, except in an
 * online-only task.
 */
#include "framework/data/timers/timer_task.h"

#include <algorithm>
#include <limits>

#include "framework/data/timers/timer_task_manager.h"

namespace Zentha::Pattern::Data {
namespace {

using Limits = std::numeric_limits<std::int64_t>;

// Stops at the ends of the range, since a stored count may be anything.
void Add(LongData& count, std::int64_t seconds) {
    // The count is pulled in before the sum, as signed overflow is undefined: adding 10 to max - 5
    // starts from max - 10 and gives max.
    const std::int64_t from = seconds > 0 ? std::min(count.Value(), Limits::max() - seconds)
                                          : std::max(count.Value(), Limits::min() - seconds);
    count.SetValue(from + seconds);
}

void TakeOff(LongData& count, std::int64_t seconds) {
    // The lowest value has no positive counterpart, so it is raised by one before the sign is
    // turned.
    Add(count, -std::max(seconds, -Limits::max()));
}

}  // namespace

void TimerTask::Start(std::int64_t seconds) {
    TimerTaskManager& manager = TimerTaskManager::Instance();
    const std::int64_t curServerSeconds = manager.GetCurrentServerSeconds();
    taskDurationSeconds->SetValue(seconds);
    remainSeconds->SetValue(seconds);
    serverRemainSeconds->SetValue(onlineOnly ? 0 : seconds);
    serverSeconds->SetValue(onlineOnly ? 0 : curServerSeconds);
    localSeconds->SetValue(onlineOnly ? 0 : manager.GetSecondsSinceBoot());
    manager.AddTimerTask(*this);
}

void TimerTask::Stop() {
    remainSeconds->SetValue(0);
    localSeconds->SetValue(0);
    serverRemainSeconds->SetValue(0);
    serverSeconds->SetValue(0);
}

void TimerTask::PassSeconds(std::int64_t seconds) {
    if (!IsRunning()) return;
    // Both counts move together; otherwise the next server reading would copy the untouched one
    // back over this.
    TakeOff(*remainSeconds, seconds);
    TakeOff(*serverRemainSeconds, seconds);
    FinishIfOver();
}

void TimerTask::AddSeconds(std::int64_t seconds) {
    if (!IsRunning()) return;
    Add(*remainSeconds, seconds);
    Add(*serverRemainSeconds, seconds);
}

void TimerTask::Update(std::int64_t curServerSeconds, std::int64_t curLocalSeconds,
                       std::int64_t deltaOnlineSeconds) {
    if (!IsRunning()) return;
    if (onlineOnly) {
        TakeOff(*remainSeconds, deltaOnlineSeconds);
    } else {
        // The server goes first: when it takes time off, it also moves the local reading to now,
        // so the device step finds no difference and does not take the same seconds twice.
        if (curServerSeconds > 0) ReckonByServer(curServerSeconds, curLocalSeconds);
        ReckonByDevice(curLocalSeconds);
    }
    FinishIfOver();
}

void TimerTask::Load(std::string_view baseKey, std::string_view saverId) {
    DataGroup::Load(baseKey, saverId);
    RegisterIfRunning();
}

void TimerTask::Reload(bool clearIndex) {
    DataGroup::Reload(clearIndex);
    RegisterIfRunning();
}

void TimerTask::RegisterIfRunning() {
    if (IsRunning()) TimerTaskManager::Instance().AddTimerTask(*this);
}

void TimerTask::ReckonByServer(std::int64_t curServerSeconds, std::int64_t curLocalSeconds) {
    const std::int64_t last = serverSeconds->Value();
    serverSeconds->SetValue(curServerSeconds);
    // After 60 server seconds a server count of 100 becomes 40 and replaces the shown one,
    // whatever the device's clock did. With no earlier reading, or one that is not behind, the
    // server count restarts from the shown one.
    if (last > 0 && curServerSeconds > last) {
        TakeOff(*serverRemainSeconds, curServerSeconds - last);
        remainSeconds->SetValue(serverRemainSeconds->Value());
        localSeconds->SetValue(curLocalSeconds);
    } else {
        serverRemainSeconds->SetValue(RemainSeconds());
    }
}

void TimerTask::ReckonByDevice(std::int64_t curLocalSeconds) {
    const std::int64_t last = localSeconds->Value();
    localSeconds->SetValue(curLocalSeconds);
    // A clock that was set back takes nothing off, and the count goes on from its new reading.
    if (last > 0 && curLocalSeconds > last) TakeOff(*remainSeconds, curLocalSeconds - last);
}

void TimerTask::FinishIfOver() {
    if (IsRunning()) return;
    // Read before Stop zeroes it: with 3 seconds left and 10 passed, the completion gets -7.
    // Stopping first also lets the completion start the task again.
    const std::int64_t overshoot = RemainSeconds();
    Stop();
    // A copy, since the completion may set another.
    if (const Completion completion = onCompleted) completion(*this, overshoot);
}

}  // namespace Zentha::Pattern::Data
