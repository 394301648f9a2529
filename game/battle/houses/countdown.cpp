/*
 * Counts a time down frame by frame and raises one completion at zero; `NewProcess` arms it and
 * `Advance` spends it.
 */
#include "game/battle/houses/countdown.h"

#include <utility>

#include "game/battle/game_manager.h"

void Countdown::OnStart() {
    GameManager::Instance()->StartRushTimeEvent.Add(this, &Countdown::PushTime);
}

void Countdown::NewProcess(std::function<void()> callback, float time) {
    OnCompletedEvent.RemoveAll();
    OnCompletedEvent.Add(std::move(callback));
    totalTime = time;
    StartProcess();
}

void Countdown::StartProcess() {
    if (isStarted) return;
    isStarted = true;
    collapseTime = totalTime;
}

void Countdown::CancelProcess() {
    isStarted = false;
    ShowRemaining(0);
}

void Countdown::Advance() {
    collapseTime -= Clock::Delta() * speedFactor;
    if (collapseTime > 0) return ShowRemaining(collapseTime / totalTime);

    // Clears `isStarted` before the event, or a completion that calls `NewProcess` would meet the
    // early return in `StartProcess`.
    CancelProcess();
    OnCompletedEvent.Raise();
    ShowRemaining(0);
}
