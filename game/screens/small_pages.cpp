/*
 * Requests a sample when the loading page shows, ignoring the outcome, and loads the menu after
 * the notice has hidden.
 */
#include "game/screens/small_pages.h"

#include "game/screens/ui_manager.h"

void PopupLoading::OnShow() {
    UIManager::ShowSample([](bool) {});
}

void NoticePopup::OnCloseButton() {
    HideThen([] { UIManager::Instance()->OnLoadMainMenuScene(); });
}
