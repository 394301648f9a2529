#pragma once

#include "engine/base/color.h"
#include "game/battle/timers/base_process.h"

inline namespace engine {
class Label;
}

/// The battle's clock: it shows the seconds left, announces rush time, and ends the battle.
class BattleTimerUI : public BaseProcess {
public:
    Color normalColor = Colors::Green;
    Color rushColor = Colors::Red;
    Event<> RushTimeEvent;
    float rushTime = 60;      ///< The seconds left at which rush time begins.
    Ref<Label> debugTimeTxt;  ///< Optional.

    void Setup(float battleTime, float rushSeconds);

    /// Whole seconds of battle time spent.
    int TimeResult() const { return static_cast<int>(totalTime - RemainingTime()); }

    void UpdateDebugTime(float time);

private:
    void OnStart() override;
    void UpdateProcess() override;

    bool isRushTime = false;
};
