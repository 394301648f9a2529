#pragma once

#include "framework/core/waits/wait_events.h"
#include "framework/core/waits/wait_list.h"

namespace Zentha::Common {

/// Runs countdowns. Its owner calls `Step` once a frame.
class CountdownEventsManager : public WaitList<WaitUtil::CountdownEvent> {
public:
    void Step();

    /// After a resume, the next step gives the unscaled countdowns the time passed since.
    void OnPause(bool paused);

private:
    double timeBeforePause = 0;
};

/// Runs condition waits. Its owner calls `Step` once a frame.
class ConditionEventsManager : public WaitList<WaitUtil::ConditionEvent> {
public:
    void Step();
};

}  // namespace Zentha::Common
