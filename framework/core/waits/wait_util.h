#pragma once

#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <utility>

#include "framework/core/waits/wait_events.h"

/// Waits stepped late in each frame. They outlive scenes and their callers, so a callback holds a
/// `Ref` to a component, never `this`.
namespace Zentha::Common::WaitUtil {

std::shared_ptr<CountdownEvent> Start(std::shared_ptr<CountdownEvent> countdown);

/// Calls back, with the overshoot, after that many seconds.
std::shared_ptr<CountdownEvent> Start(float time, std::function<void(float)> doSomething);
std::shared_ptr<CountdownEvent> Start(float time, bool unscaledTime,
                                      std::function<void(float)> doSomething);

void RemoveCountdownEvent(int id);
void RemoveCountdownEvent(const std::shared_ptr<CountdownEvent>& countdown);

std::shared_ptr<ConditionEvent> Start(std::shared_ptr<ConditionEvent> wait);

/// Calls back once, in the first step in which the condition holds.
std::shared_ptr<ConditionEvent> Start(ConditionalDelegate triggerCondition,
                                      std::function<void()> doSomething);

void RemoveConditionEvent(int id);
void RemoveConditionEvent(const std::shared_ptr<ConditionEvent>& wait);

/// Steps the client each frame with the unscaled frame time, sharing it until it is removed.
std::shared_ptr<IUpdate> AddUpdate(std::shared_ptr<IUpdate> client);
void RemoveUpdate(const IUpdate* client);

/// Defers a callback. One runs each frame, in the order given.
void Enqueue(std::function<void()> doSomething);

/// Calls back on the main thread once the task has ended, well or badly.
template <class T>
std::shared_future<T> WaitTask(std::shared_future<T> task, std::function<void()> onTaskFinished) {
    Start(
        [task] {
            return !task.valid() ||
                   task.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
        },
        std::move(onTaskFinished));
    return task;
}

}  // namespace Zentha::Common::WaitUtil
