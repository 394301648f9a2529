/*
 * Carries a countdown from its start through the ticks of its subclasses to its completion.
 */
#include "game/battle/timers/countdown.h"

#include <utility>

#include "game/battle/game_manager.h"

void Countdown::NewProcess(std::function<void()> callback, float time) {
    OnCompletedEvent.RemoveAll();
    completion = std::move(callback);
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
    UpdateFill(0);
}

// The countdown is stopped before the completion runs; otherwise a StartProcess in there would be
// ignored as already running. The callback comes before the event, so a NewProcess inside it
// removes the listeners before they are called.
void Countdown::CountOff(float amount) {
    collapseTime -= amount;
    if (collapseTime > 0) return UpdateFill(collapseTime / totalTime);

    // Emptied twice, because the completion may point the display elsewhere.
    CancelProcess();
    if (const auto call = completion) call();  // A copy, since it may replace itself.
    OnCompletedEvent.Raise();
    UpdateFill(0);
}

// A subclass with its own OnStart must call this one, or rush time will not speed it up.
void RushedCountdown::OnStart() {
    GameManager::Instance()->StartRushTimeEvent.Add(this, [this] { PushTime(); });
}
