/*
 * Turns entering a state into locking or opening the level's button, and a click into loading the
 * battle scene. The id goes unused here, because LandUI's preAction records the chosen level.
 */
#include "game/screens/map/land_states.h"

#include <utility>

#include "game/screens/map/land_ui.h"
#include "game/screens/ui_manager.h"

void IUIState::Handle(int /*id*/, std::function<void()> preAction,
                      std::function<void()> subAction) {
    UIManager::Instance()->LoadScene(SceneID::BATTLE_SCENE, std::move(preAction),
                                     std::move(subAction));
}

void LandLockedState::OnEnter(LandUI& land) { land.Lock(); }

void LandUnlockState::OnEnter(LandUI& land) { land.Unlock(); }
