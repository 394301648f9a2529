/*
 * Stops the battle when the page shows and resumes it when the page hides, so closing the page
 * needs no further call to get play going again.
 */
#include "game/screens/overlay/pause_panel.h"

#include "engine/base/text.h"
#include "engine/ui/label.h"
#include "game/battle/game_manager.h"
#include "game/data/game_data.h"
#include "game/screens/ui_manager.h"

void PausePanel::OnShow() {
    playingLevelTxt->SetText("LEVEL " + ToText(GameData::PlayingLevel()));
    GameManager::Instance()->PauseGame();
    ReusedPage::OnShow();
}

void PausePanel::OnHide() {
    ReusedPage::OnHide();
    GameManager::Instance()->ResumeGame();
}

void PausePanel::OnResumeButton() { UIManager::Instance()->ClosePanel(); }

void PausePanel::OnQuitButton() {
    // Quitting does not call `OnHide` itself, so the pause is lifted here before the room is
    // cleaned.
    GameManager::Instance()->ResumeGame();
    GameManager::Instance()->CleanRoom();
    UIManager::Instance()->LoadScene(SceneID::LOBBY_SCENE);
}

void PausePanel::OnWorldMapButton() { UIManager::Instance()->OpenPanel(GameUIPanel::WorldMap); }
