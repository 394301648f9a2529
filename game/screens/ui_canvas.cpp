/*
 * Hands this object to the screen manager at start, if there is a manager.
 */
#include "game/screens/ui_canvas.h"

#include "game/screens/ui_manager.h"

void UICanvas::OnStart() {
    if (const Ref<UIManager> manager = UIManager::Instance()) manager->SetCanvas(Object());
}
