#include "framework/ui/simple_panels/panel_controller.h"

namespace Dud::Core::UI {

WidgetGroup& PanelController::panel() const {
    if (!group) group = Object().Get<WidgetGroup>();
    return *group;
}

void PanelController::show(Callback onStart, Callback onFinish) {
    if (alpha() == 1) return;
    if (onStart) onStart();
    Object().SetActive(true);
    panelWillShow();
    SetAlpha(1);
    panelDidShow();
    if (onFinish) onFinish();
}

void PanelController::hide(Callback onStart, Callback onFinish) {
    if (!CanHide()) return;
    if (onStart) onStart();
    panelWillHide();
    SetAlpha(0);
    panelDidHide();
    Object().SetActive(false);
    if (onFinish) onFinish();
}

}  // namespace Dud::Core::UI
