/*
 * Runs the battle countdown on frame time and raises the rush event once. Setup has to come before
 * OnStart, because StartProcess copies the total into the time left.
 */
#include "game/battle/timers/battle_timer_ui.h"

#include "engine/base/text.h"
#include "engine/ui/label.h"

void BattleTimerUI::Setup(float battleTime, float rushSeconds) {
    rushTime = rushSeconds;
    totalTime = battleTime;
}

void BattleTimerUI::UpdateDebugTime(float time) {
    if (debugTimeTxt) debugTimeTxt->SetText(ToFixedText(time));
}

void BattleTimerUI::OnStart() {
    OnUpdateEvent.Add(this, &BattleTimerUI::UpdateDebugTime);
    StartProcess();
    UpdateDebugTime(RemainingTime());
}

void BattleTimerUI::UpdateProcess() {
    speed = Clock::Delta();
    BaseProcess::UpdateProcess();
    // The time stays below the limit from here on, so the flag keeps the event from being raised
    // every frame.
    if (!isRushTime && RemainingTime() <= rushTime) {
        RushTimeEvent.Raise();
        isRushTime = true;
    }
}
