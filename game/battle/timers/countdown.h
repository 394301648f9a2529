#pragma once

#include <functional>

#include "engine/base/event.h"
#include "engine/scene/component.h"

/// Shows how much of a countdown is left.
class IProcessRepresenter {
public:
    virtual void UpdateFill(float percent) = 0;

protected:
    ~IProcessRepresenter() = default;
};

/// What the battle's countdowns share. Each kind decides when it ticks, and by how much.
class Countdown : public Component, public IProcessRepresenter {
public:
    Event<> OnCompletedEvent;
    float totalTime = 1;

    bool IsStarted() const { return isStarted; }
    void SetIsStarted(bool value) { isStarted = value; }
    float RemainingTime() const { return collapseTime; }

    /// Makes `callback` the one completion. A countdown that is running keeps its remaining time.
    void NewProcess(std::function<void()> callback, float time);

    /// A countdown that is running is left alone.
    void StartProcess();
    void StopProcess() { isStarted = false; }
    void CancelProcess();
    void SetTotalTime(float time) { totalTime = time; }

protected:
    /// Takes that much off and shows what is left. The completion may start the next countdown.
    void CountOff(float amount);

private:
    std::function<void()> completion;
    bool isStarted = false;
    float collapseTime = 0;
};

/// A countdown in seconds that runs twice as fast once rush time has begun.
class RushedCountdown : public Countdown {
public:
    float speedFactor = 1;

    void PushTime() { speedFactor *= 2; }
    void NormalTime() {}

protected:
    void OnStart() override;
    void CountOffFrame() { CountOff(Clock::Delta() * speedFactor); }
};
