#pragma once

#include <functional>
#include <future>
#include <string>
#include <utility>

#include "engine/scene/routine.h"

namespace Zentha::Service::ZCloud {

/// Work of the cloud service, which may end on any thread. It counts as cancelled when its promise
/// was dropped unfulfilled, or when it never had one.
using CloudTask = std::shared_future<int>;

enum class TaskState { Running, Succeeded, Faulted, Cancelled };

struct TaskOutcome {
    TaskState state;
    std::string error;  ///< What a faulted task failed with.
};

/// Never blocks.
TaskOutcome OutcomeOf(const CloudTask& task);

/// A task that has succeeded already.
CloudTask CompletedTask();

/// Told whether an operation succeeded. It may be empty.
using ResultCallback = std::function<void(bool)>;

/// Lets a routine wait for a task to end, well or badly: `co_await WaitForTask(task)`.
class WaitForTask : public Wait {
public:
    explicit WaitForTask(CloudTask task) : task(std::move(task)) {}

    /// True until the task has ended. Logs the error of one that faulted.
    bool KeepWaiting();
    bool IsOver() override { return !KeepWaiting(); }

protected:
    virtual void LogException(const std::string& error);

private:
    CloudTask task;
};

namespace Storage {

class WaitForTaskStorage final : public WaitForTask {
public:
    using WaitForTask::WaitForTask;
};

}  // namespace Storage

}  // namespace Zentha::Service::ZCloud
