#pragma once

#include <functional>

#include "engine/base/event.h"
#include "engine/scene/component.h"

/// What `ProcessBarUI` and `Process` share: a countdown that runs twice as fast in rush time.
class Countdown : public Component {
public:
    Event<> OnCompletedEvent;
    float totalTime = 1;
    float speedFactor = 1;

    bool IsStarted() const { return isStarted; }
    void SetStarted(bool value) { isStarted = value; }
    float RemainingTime() const { return collapseTime; }

    /// Makes `callback` the one completion. A countdown that is running keeps its remaining time.
    void NewProcess(std::function<void()> callback, float time);
    void StartProcess();
    void StopProcess() { isStarted = false; }
    void CancelProcess();
    void SetTotalTime(float time) { totalTime = time; }

    void PushTime() { speedFactor *= 2; }
    void NormalTime() {}

protected:
    void OnStart() override;

    /// Counts this frame off. The completion may start the next countdown at once.
    void Advance();
    virtual void ShowRemaining(float fraction) = 0;

private:
    bool isStarted = false;
    float collapseTime = 0;
};
