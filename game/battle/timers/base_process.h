#pragma once

#include "engine/base/event.h"
#include "game/battle/timers/countdown.h"

/// A countdown that ticks once a frame while the battle is on.
class BaseProcess : public Countdown {
public:
    float factor = 1;            ///< For subclasses.
    Event<float> OnUpdateEvent;  ///< The time left after each tick; the last may be below 0.
    float speed = 0.01f;         ///< Taken off at each tick.

    void UpdateFill(float /*percent*/) override {}

protected:
    virtual void UpdateProcess();

private:
    void OnEnable() override { UpdateFill(0); }
    void OnFrame() override;
};
