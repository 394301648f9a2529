#pragma once

#include "game/battle/timers/countdown.h"

/// A countdown without a display, which runs in every game state.
class Process : public RushedCountdown {
public:
    /// The remaining fraction.
    float Percent() const { return percent; }
    void UpdateFill(float fraction) override { percent = fraction; }

private:
    void OnFrame() override {
        if (IsStarted()) CountOffFrame();
    }

    float percent = 0;
};
