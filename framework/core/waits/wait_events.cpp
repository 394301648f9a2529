/*
 * Copies countdowns and lets waits register themselves with the scheduler.
 */
#include "framework/core/waits/wait_events.h"

#include "framework/core/waits/wait_util.h"

namespace Zentha::Common::WaitUtil {

void CountdownEvent::Set(const CountdownEvent& other) {
    const bool restarts = autoRestart;
    *this = other;
    autoRestart = restarts;
}

// Needs a `shared_ptr` owner: without one, `shared_from_this` throws.
void CountdownEvent::Run() {
    Restart();
    WaitUtil::Start(shared_from_this());
}

void ConditionEvent::Start() { WaitUtil::Start(shared_from_this()); }

}  // namespace Zentha::Common::WaitUtil
