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

/// A countdown that ticks once a frame while the battle is on.
class BaseProcess : public Component, public IProcessRepresenter {
public:
    float factor = 1;  ///< For subclasses.
    Event<> OnCompletedEvent;
    Event<float> OnUpdateEvent;  ///< The time left after each tick; the last may be below 0.
    float totalTime = 1;
    float speed = 0.01f;  ///< Taken off at each tick.

    bool IsStarted() const { return isStarted; }
    void SetIsStarted(bool value) { isStarted = value; }
    float CollapseTime() const { return collapseTime; }

    /// Replaces the completion and the total. A running countdown keeps the time it has left.
    void NewProcess(std::function<void()> action, float time);

    /// A running countdown is left alone.
    void StartProcess();
    void StopProcess() { isStarted = false; }
    void CancelProcess();
    void SetTotalTime(float time) { totalTime = time; }

    void UpdateFill(float /*percent*/) override {}

protected:
    virtual void UpdateProcess();

private:
    void OnEnable() override { UpdateFill(0); }
    void OnFrame() override;

    bool isStarted = false;
    float collapseTime = 0;
};
