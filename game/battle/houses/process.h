#pragma once

#include "game/battle/houses/countdown.h"

/// A countdown without a display, which runs in every game state.
class Process : public Countdown {
public:
    /// The remaining fraction.
    float Percent() const { return percent; }

private:
    void OnFrame() override {
        if (IsStarted()) Advance();
    }
    void ShowRemaining(float fraction) override { percent = fraction; }

    float percent = 0;
};
