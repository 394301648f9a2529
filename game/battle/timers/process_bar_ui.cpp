/*
 * Runs the countdown only while the battle is on, and passes each fraction first to the image and
 * then to the listeners.
 */
#include "game/battle/timers/process_bar_ui.h"

#include "engine/ui/image.h"
#include "game/battle/game_manager.h"

void ProcessBarUI::OnStart() {
    RushedCountdown::OnStart();
    speedFactor = 1;
}

void ProcessBarUI::OnFrame() {
    if (IsStarted() && GameManager::Instance()->GetGameState() == GameState::BATTLE) {
        CountOffFrame();
    }
}

void ProcessBarUI::UpdateFill(float fraction) {
    if (!fill) return;
    fill->SetFill(fraction);
    OnUpdateEvent.Raise(fraction);
}
