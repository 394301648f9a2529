/*
 * Keeps an ordered stack of child panels, the top one last, and decides which are shown as panels
 * come and go. A push or pop changes the list and calls Show or Hide on the panel. As a hide spans
 * frames, the rest is done in its callback, by which time the stack may be different; so the
 * callbacks hold Refs and look at the stack anew. OnAnyChildShow and OnAnyChildHide carry the news
 * from parent to parent.
 */
#include "framework/ui/panels/panel_stack.h"

#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "engine/base/log.h"
#include "framework/ui/panels/panel_controller.h"

namespace Zentha::Pattern::UI {
namespace {

std::string Headed(const Component& stack, std::string_view color, std::string_view message) {
    return fmt::format("<color={}><b>[{}]:</b></color>{}", color, stack.Object().Name(), message);
}

}  // namespace

PanelController* PanelStack::TopPanel() const {
    return Stacked().empty() ? nullptr : panelStack.back().Get();
}

// Counts from the top: in a stack of three the bottom panel has order 1 and index 3 - 1 = 2, the
// top one order 3 and index 0.
int PanelStack::Index() const {
    return mParentPanel ? mParentPanel->StackCount() - PanelOrder() : 0;
}

int PanelStack::PanelOrder() const { return mParentPanel ? mParentPanel->PlaceOf(this) + 1 : 1; }

PanelStack& PanelStack::GetRootPanel() {
    return mParentPanel ? mParentPanel->GetRootPanel() : *this;
}

PanelStack& PanelStack::GetHighestPanel() {
    return TopPanel() ? TopPanel()->GetHighestPanel() : *this;
}

void PanelStack::PushPanel(PanelController* panel, bool keepCurrentInStack, bool onlyInactivePanel,
                           bool sameTimePopAndPush) {
    const Ref<PanelController> old = TopPanel();
    if (!panel || old == panel) return;
    if (onlyInactivePanel && panel->Object().IsActive() && PlaceOf(panel) >= 0) return;
    if (!old || !old->CanPop()) return PushPanelToTop(panel);

    panel->mParentPanel = this;
    // With A and B stacked, pushing C gives A, C, or A, B, C if B is to be kept. Unless both move
    // at once, C enters the stack only after a showing B has gone off.
    const bool waitsForOld = old->IsShowing() && !sameTimePopAndPush;
    if (old->IsShowing()) {
        old->Hide([=, self = Ref(this), next = Ref(panel)] {
            if (!self) return;
            if (waitsForOld) self->Replace(old, next, keepCurrentInStack);
            self->RevealIfTop(old);
            self->TellHidden(old);
        });
    }
    if (!waitsForOld) Replace(old, panel, keepCurrentInStack);
}

void PanelStack::PushPanelToTop(PanelController* panel) {
    if (!panel || panel == TopPanel()) return;
    panelStack.emplace_back(panel);
    panel->mParentPanel = this;
    panel->Show();
    OnAnyChildShow(panel);
}

void PanelStack::PopPanel(bool actionSameTime) {
    if (!TopPanel() || !TopPanel()->CanPop()) return;
    const Ref<PanelController> popped = TakeTop();
    const bool waitsForPopped = popped->IsShowing() && !actionSameTime;
    if (popped->IsShowing()) {
        popped->Hide([=, self = Ref(this)] {
            if (!self) return;
            if (waitsForPopped) self->RevealTop();
            self->RevealIfTop(popped);
            self->TellHidden(popped);
        });
    }
    if (!waitsForPopped) RevealTop();
}

void PanelStack::PopChildrenThenParent() {
    PanelController* top = TopPanel();
    if (!top) return;
    // Follows the top panels down to one without children, and closes at most that one.
    if (top->TopPanel()) return top->PopChildrenThenParent();
    PopPanel();
}

void PanelStack::PopAllPanels() { TellHidden(HideDownTo(0)); }

void PanelStack::PopAllThenPush(PanelController* panel) {
    PopAllPanels();
    PushPanel(panel, false);
}

void PanelStack::PopTillOneLeft() {
    const Ref<PanelController> last = HideDownTo(1);
    RevealTop();
    TellHidden(last);
}

void PanelStack::PopTillNoPanel(PanelController* panel) {
    if (PlaceOf(panel) < 0) return;
    // A panel's place equals the number of panels below it. For B in A, B, C that is 1, which
    // leaves A; PopTillPanel adds one and leaves A, B.
    const Ref<PanelController> last = HideDownTo(PlaceOf(panel));
    RevealTop();
    TellHidden(last);
}

void PanelStack::PopTillPanel(PanelController* panel) {
    if (PlaceOf(panel) < 0) return;
    HideDownTo(PlaceOf(panel) + 1);
    RevealTop();
    TellHidden(panel);
}

void PanelStack::OnCreate() {
    if (mParentPanel) return;
    PanelStack* nearest = Object().FindAbove<PanelController>();
    // The search can yield this very object, and a panel that was its own parent would make the
    // walk to the root endless.
    if (nearest != this) mParentPanel = nearest;
}

void PanelStack::OnAnyChildHide(PanelController* panel) {
    if (mParentPanel) mParentPanel->OnAnyChildHide(panel);
}

void PanelStack::OnAnyChildShow(PanelController* panel) {
    if (mParentPanel) mParentPanel->OnAnyChildShow(panel);
}

void PanelStack::Log(std::string_view message) const {
    engine::Log::Info(Headed(*this, "yellow", message));
}

void PanelStack::LogError(std::string_view message) const {
    engine::Log::Error(Headed(*this, "red", message));
}

const std::vector<Ref<PanelController>>& PanelStack::Stacked() const {
    std::erase(panelStack, nullptr);
    return panelStack;
}

Ref<PanelController> PanelStack::TakeTop() {
    const Ref<PanelController> top = TopPanel();
    if (top) panelStack.pop_back();
    return top;
}

// Searches from the top; -1 means that the panel is not in this stack.
int PanelStack::PlaceOf(const PanelStack* panel) const {
    int place = StackCount() - 1;
    while (place >= 0 && panelStack[static_cast<std::size_t>(place)].Get() != panel) --place;
    return place;
}

void PanelStack::Replace(Ref<PanelController> old, Ref<PanelController> panel, bool keepOld) {
    // The stack may have changed while the old top was hiding.
    if (const int place = PlaceOf(old.Get()); !keepOld && place >= 0) {
        panelStack.erase(panelStack.begin() + place);
    }
    if (!panel) return;
    panelStack.push_back(panel);
    panel->Show();
    OnAnyChildShow(panel.Get());
}

void PanelStack::RevealTop() {
    PanelController* top = TopPanel();
    // A top that is still hiding counts as showing and is left alone here; RevealIfTop shows it
    // when its hide is over.
    if (!top || top->IsShowing()) return;
    top->Show();
    OnAnyChildShow(top);
}

// A panel pushed again while it is hiding is still switched on, so that Show does nothing. This
// makes up for it once the panel is off, in the stack that now holds it, which may be another one.
void PanelStack::RevealIfTop(const Ref<PanelController>& hidden) {
    PanelStack* stack = hidden && hidden->mParentPanel ? hidden->mParentPanel.Get() : this;
    if (hidden == stack->TopPanel()) stack->RevealTop();
}

void PanelStack::TellHidden(const Ref<PanelController>& panel) {
    if (panel) OnAnyChildHide(panel.Get());
}

Ref<PanelController> PanelStack::HideDownTo(int count) {
    std::vector<Ref<PanelController>> locked;
    Ref<PanelController> last;
    while (StackCount() > count) {
        last = TakeTop();
        if (last->CanPop()) {
            last->Hide([self = Ref(this), hidden = last] {
                if (self) self->RevealIfTop(hidden);
            });
        } else {
            locked.push_back(last);
        }
    }
    // Locked panels were gathered top first, so they go back in reverse: with B and D locked in A,
    // B, C, D, they are gathered as D, B and restored as B, D. The stack can thus stay above the
    // count.
    panelStack.insert(panelStack.end(), locked.rbegin(), locked.rend());
    return last;
}

PanelController& PanelStack::LivePanelFor(PanelController& panel) {
    const bool isTemplate = panel.Object().IsTemplate();
    if (!isTemplate && !panel.useOnce) return panel;
    if (!isTemplate) {
        engine::Log::Warning(
            fmt::format("The one-time-use panel {} should be a template.", panel.Object().Name()));
    }
    PanelController& copy = Copy(panel, &Object());
    // Show does nothing on an object that is on, so a copy has to start switched off.
    copy.Object().SetActive(false);
    copy.Init();
    if (panel.useOnce) cachedOnceUsePanels[panel.Object().InstanceId()] = copy;
    return copy;
}

// Gives null both when no copy was made and when the last one has been destroyed.
PanelController* PanelStack::LastCopyOf(const PanelController& original) const {
    const auto entry = cachedOnceUsePanels.find(original.Object().InstanceId());
    return entry == cachedOnceUsePanels.end() ? nullptr : entry->second.Get();
}

}  // namespace Zentha::Pattern::UI
