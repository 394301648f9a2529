/*
 * Logs each stage of a page turn, and closes the open panel when the selection changes.
 */
#include "game/screens/menu/game_ui.h"

#include "engine/base/log.h"
#include "game/screens/ui_manager.h"

void PageEvent::StartCall() { Log::Info("OnSelectionChange - Start "); }

void PageEvent::SelectionPageChangeCall() {
    Log::Info("OnSelectionPage - Changed");
    UIManager::Instance()->ClosePanel();
}

void PageEvent::SelectionPageEndCall() { Log::Info("OnSelectionChange - End"); }
