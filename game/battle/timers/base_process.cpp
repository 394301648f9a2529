/*
 * Ticks the countdown in CountOff before raising OnUpdateEvent, so listeners hear of the time
 * after any completion has run.
 */
#include "game/battle/timers/base_process.h"

#include "game/battle/game_manager.h"

void BaseProcess::UpdateProcess() {
    CountOff(speed);
    OnUpdateEvent.Raise(RemainingTime());
}

void BaseProcess::OnFrame() {
    if (IsStarted() && GameManager::Instance()->GetGameState() == GameState::BATTLE) {
        UpdateProcess();
    }
}
