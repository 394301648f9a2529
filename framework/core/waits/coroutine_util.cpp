/*
 * Passes routines to the shared mediator, which runs them as their host.
 */
#include "framework/core/waits/coroutine_util.h"

#include <utility>

#include "framework/core/waits/coroutine_mediator.h"

namespace Zentha::Common::CoroutineUtil {

TaskId StartCoroutine(Routine routine) {
    return CoroutineMediator::Instance()->StartRoutine(std::move(routine));
}

void StopCoroutine(TaskId routine) {
    // Asking for the mediator would create it, so an empty id stops before that.
    if (routine != TaskId{}) CoroutineMediator::Instance()->StopTask(routine);
}

Routine WaitForRealSeconds(float time) {
    if (time > 0) co_await RealSeconds(time);
}

}  // namespace Zentha::Common::CoroutineUtil
