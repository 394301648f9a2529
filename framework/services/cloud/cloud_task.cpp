/*
 * Reads the state of a shared future without blocking, so that a routine can poll it until the
 * work ends.
 */
#include "framework/services/cloud/cloud_task.h"

#include <chrono>
#include <exception>

#include "engine/base/log.h"

namespace Zentha::Service::ZCloud {

TaskOutcome OutcomeOf(const CloudTask& task) {
    // Must come first: waiting on a future without shared state is undefined.
    if (!task.valid()) return {TaskState::Cancelled};
    if (task.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
        return {TaskState::Running};
    }
    try {
        task.get();
        return {TaskState::Succeeded};
    } catch (const std::future_error&) {
        // Caught before `std::exception`, its base, or a dropped promise would count as a fault.
        return {TaskState::Cancelled};
    } catch (const std::exception& failure) {
        return {TaskState::Faulted, failure.what()};
    }
}

CloudTask CompletedTask() {
    std::promise<int> promise;
    promise.set_value(0);
    return promise.get_future().share();
}

bool WaitForTask::KeepWaiting() {
    const TaskOutcome outcome = OutcomeOf(task);
    // Polling a faulted task again logs its error again.
    if (outcome.state == TaskState::Faulted) LogException(outcome.error);
    return outcome.state == TaskState::Running;
}

void WaitForTask::LogException(const std::string& error) { Log::Error(error); }

}  // namespace Zentha::Service::ZCloud
