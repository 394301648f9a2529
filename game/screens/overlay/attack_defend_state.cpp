#include "game/screens/overlay/attack_defend_state.h"

#include "game/battle/houses/process_bar_ui.h"

void AttackDefendState::OnStart() {
    constexpr float seconds = 3;
    bar->OnCompletedEvent.RemoveAll();
    bar->OnCompletedEvent.Add(this, [this] { Object().SetActive(false); });
    bar->SetTotalTime(seconds);
    Object().SetActive(false);
}

void AttackDefendState::OnStartCountdown() {
    Object().SetActive(true);
    bar->StartProcess();
}
