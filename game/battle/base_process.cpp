/*
 * Runs a countdown that loses a fixed speed per frame, whatever the frame's length, and stands
 * still outside the BATTLE state. StartProcess fills the time from totalTime, and UpdateProcess
 * lowers it and passes on the share left.
 */
#include "game/battle/base_process.h"

#include <utility>

#include "game/battle/game_manager.h"

void BaseProcess::NewProcess(std::function<void()> action, float time) {
    OnCompletedEvent.RemoveAll();
    OnCompletedEvent.Add(std::move(action));
    totalTime = time;
    StartProcess();
}

void BaseProcess::StartProcess() {
    if (isStarted) return;
    isStarted = true;
    collapseTime = totalTime;
}

void BaseProcess::CancelProcess() {
    isStarted = false;
    UpdateFill(0);
}

void BaseProcess::UpdateProcess() {
    collapseTime -= speed;
    const bool completed = collapseTime <= 0;
    // With a total of 2 and 0.5 left, the share is 0.25.
    const float percent = completed ? 0 : collapseTime / totalTime;
    if (completed) {
        // Cleared before the event, so that a handler can start the countdown again.
        isStarted = false;
        OnCompletedEvent.Raise();
    }
    UpdateFill(percent);
    OnUpdateEvent.Raise(collapseTime);
}

void BaseProcess::OnFrame() {
    if (isStarted && GameManager::Instance()->GetGameState() == GameState::BATTLE) UpdateProcess();
}
