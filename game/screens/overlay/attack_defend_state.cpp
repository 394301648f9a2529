#include "game/screens/overlay/attack_defend_state.h"

#include "engine/scene/clock.h"
#include "engine/ui/visual.h"
#include "game/battle/timers/process_bar_ui.h"

void AttackDefendState::OnStart() {
    constexpr float seconds = 3;
    bar->OnCompletedEvent.RemoveAll();
    bar->OnCompletedEvent.Add(this, [this] { Object().SetActive(false); });
    bar->SetTotalTime(seconds);
    Object().SetActive(false);
}

void AttackDefendState::OnFrame() {
    // A tutorial stops time to ask for the button, and the countdown would never let it through.
    cover->takesPresses = Clock::Scale() > 0;
}

void AttackDefendState::OnStartCountdown() {
    Object().SetActive(true);
    bar->StartProcess();
}
