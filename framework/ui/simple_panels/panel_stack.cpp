#include "framework/ui/simple_panels/panel_stack.h"

#include <algorithm>

#include "framework/ui/simple_panels/panel_controller.h"

namespace Dud::Core::UI {

PanelController* PanelStack::currentPanel() const {
    return panelStack.empty() ? nullptr : panelStack.back().Get();
}

void PanelStack::pushPanel(Ref<PanelController> panel) {
    if (!panel) return;
    HideThen(currentPanel(), [this, panel] { PanelStack::pushPanelOnTop(panel); });
}

void PanelStack::pushPanelOnTop(Ref<PanelController> panel) {
    if (!panel) return;
    panelStack.push_back(panel);
    panel->parentStack = this;
    panel->show();
}

void PanelStack::PopPanel() {
    if (count() > 0) HideThen(TakeTop(), [this] { ShowCurrent(); });
}

void PanelStack::PopToTop() {
    while (count() > 1) HideThen(TakeTop(), {});
    ShowCurrent();
}

void PanelStack::PopPanel(Ref<PanelController> panel) {
    if (!panel || std::ranges::count(panelStack, panel) == 0) return;
    for (Ref<PanelController> popped; popped != panel && count() > 0;) {
        popped = TakeTop();
        HideThen(popped, {});
    }
    ShowCurrent();
}

Ref<PanelController> PanelStack::TakeTop() {
    const Ref<PanelController> top = panelStack.back();
    panelStack.pop_back();
    return top;
}

/// A panel with nothing left to hide would never call back, so the stack goes on by itself.
void PanelStack::HideThen(const Ref<PanelController>& panel, const Callback& continuation) {
    if (panel && panel->CanHide()) return panel->hide(continuation);
    if (continuation) continuation();
}

void PanelStack::ShowCurrent() const {
    PanelController* top = currentPanel();
    if (top && (!top->isShowing() || !top->CanHide())) top->show();
}

}  // namespace Dud::Core::UI
