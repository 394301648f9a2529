/*
 * Runs a panel's show and hide as coroutines that may outlast the panel. A show raises its events
 * around switching the object on; a hide first clears the child panels, then plays its effect and
 * switches the object off. isShowing is set before the object goes on and stays set until it goes
 * off, so a panel that is still hiding counts as showing, and PanelStack relies on that.
 */
#include "framework/ui/panels/panel_controller.h"

#include <algorithm>
#include <utility>

#include "engine/ui/canvas.h"
#include "engine/ui/widget_group.h"
#include "framework/core/extensions/misc_extension.h"
#include "framework/core/waits/coroutine_util.h"

namespace Zentha::Pattern::UI {
namespace {

using Common::MiscExtension::Raise;

constexpr float onceUseLingerSeconds = 0.1f;

template <class T>
T& FindOrAdd(SceneObject& object) {
    T* existing = object.Find<T>();
    return existing ? *existing : object.Add<T>();
}

}  // namespace

void PanelController::Validate() {
    if (nested) GetCanvas();
}

void PanelController::Show(Callback whenShown) {
    if (Object().IsActive()) return;
    Common::CoroutineUtil::StartCoroutine(ShowSequence(this, std::move(whenShown)));
}

void PanelController::Hide(Callback whenHidden) {
    if (!Object().IsActive()) return;
    Common::CoroutineUtil::StartCoroutine(HideSequence(this, std::move(whenHidden)));
}

// A root passes the call to its top panel, whose parent is that root, so it comes back as the
// root's PopChildrenThenParent.
void PanelController::Back() {
    if (mParentPanel) {
        mParentPanel->PopChildrenThenParent();
    } else if (TopPanel()) {
        TopPanel()->Back();
    }
}

bool PanelController::CanPop() const {
    return !isLock &&
           std::ranges::none_of(Stacked(), [](const auto& child) { return child->isLock; });
}

WidgetGroup& PanelController::GetCanvasGroup() { return FindOrAdd<WidgetGroup>(Object()); }

Canvas& PanelController::GetCanvas() { return FindOrAdd<Canvas>(Object()); }

void PanelController::OnCreate() {
    PanelStack::OnCreate();
    if (btnBack) btnBack->clicked.Add(this, &PanelController::BtnBack_Pressed);
}

// Also covers a panel switched off halfway through a transition, whose group would otherwise stay
// unusable.
void PanelController::OnDisable() {
    SetTransiting(false);
    isShowing = false;
}

void PanelController::BeforeShowing() {
    SetTransiting(true);
    isShowing = true;
}

void PanelController::AfterShowing() { SetTransiting(false); }

void PanelController::BeforeHiding() { SetTransiting(true); }

void PanelController::AfterHiding() {
    SetTransiting(false);
    // It may have been shown again in the frame since it went off.
    isShowing = isShowing && Object().IsActive();
    // The callbacks of the hide run after this, and the delay leaves them a panel to work with.
    if (useOnce) Object().DestroyAfter(onceUseLingerSeconds);
}

Routine PanelController::ShowSequence(Ref<PanelController> panel, Callback whenShown) {
    Raise(panel->onWillShow);
    panel->BeforeShowing();
    panel->Object().MoveToLast();
    panel->Object().SetActive(true);
    if (panel->enableFXTransition) co_await PlayEffect(panel, panel->IE_ShowFX());
    co_await NextFrame();
    if (!panel) co_return;
    panel->AfterShowing();
    Raise(whenShown);
    if (panel) Raise(panel->onDidShow);
}

Routine PanelController::HideSequence(Ref<PanelController> panel, Callback whenHidden) {
    Raise(panel->onWillHide);
    panel->BeforeHiding();
    co_await HideChildren(panel);
    if (panel) panel->PopAllPanels();
    if (panel && panel->enableFXTransition) co_await PlayEffect(panel, panel->IE_HideFX());
    if (panel) panel->Object().SetActive(false);
    co_await NextFrame();
    if (!panel) co_return;
    panel->AfterHiding();
    Raise(whenHidden);
    if (panel) Raise(panel->onDidHide);
}

// Takes the children from the top, a frame apart, locked ones too, and waits only for the last.
// With A, B and C stacked, C starts to hide, B a frame later, then A, and the panel goes on once A
// is off.
Routine PanelController::HideChildren(Ref<PanelController> panel) {
    while (panel && panel->TopPanel()) {
        const Ref<PanelController> child = panel->TakeTop();
        child->Hide();
        if (panel->TopPanel()) {
            co_await NextFrame();
        } else {
            co_await Until([child] { return !child || !child->Object().IsActive(); });
        }
    }
}

Routine PanelController::PlayEffect(Ref<PanelController> panel, Routine effect) {
    // The panel is tested first, so an effect is never resumed on a destroyed one. The captured
    // references hold, as both parameters live in this coroutine's frame.
    co_await Until([&] { return !panel || effect.Advance(); });
}

void PanelController::SetTransiting(bool value) {
    if (std::exchange(isTransiting, value) == value) return;
    if (enableFXTransition) GetCanvasGroup().usable = !value;
}

}  // namespace Zentha::Pattern::UI
