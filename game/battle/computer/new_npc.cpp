/*
 * Adds up unpaused battle time and passes the same total to the upgrade scheduler first, then to
 * the battle state scheduler.
 */
#include "game/battle/computer/new_npc.h"

#include "game/battle/computer/battle_state_manager.h"
#include "game/battle/computer/upgrade_action_manager.h"
#include "game/battle/game_manager.h"

void NewNPC::OnFrame() {
    if (isPaused || GameManager::Instance()->GetGameState() != GameState::BATTLE) return;
    battleTime += Clock::Delta();
    upgradeActionManager->OnUpdate(battleTime);
    battleStateManager->OnUpdate(battleTime);
}
