/*
 * Ties a tutorial to the main panel's show and hide events, and lets go of them when it stops or
 * is destroyed.
 */
#include "framework/ui/tutorial/tutorial.h"

#include "framework/core/extensions/misc_extension.h"
#include "framework/ui/tutorial/main_panel.h"
#include "framework/ui/tutorial/tutorial_registry.h"

namespace Zentha::Demo {

using Pattern::UI::PanelController;

void ITutorial::Start() {
    isStarted = true;
    const Ref<MainPanel> main = MainPanel::Instance();
    // A repeated `Start` must not add the listeners twice. If there was no main panel, nothing is
    // stored, and a later `Start` can still subscribe.
    if (!main || subscription->panel) return;
    *subscription = {
        main,
        main->onAnyChildShow.Add([this](PanelController* panel) { OnAnyPanelShow(panel); }),
        main->onAnyChildHide.Add([this](PanelController* panel) { OnAnyPanelHide(panel); }),
    };
}

void ITutorial::StopListening() {
    // `Stop`, `OnDestroy` and the destructor may all come here; once the subscription is emptied,
    // later calls do nothing.
    if (!subscription->panel) return;
    subscription->panel->onAnyChildShow.Remove(subscription->show);
    subscription->panel->onAnyChildHide.Remove(subscription->hide);
    *subscription = {};
}

void DemoChainTutorial::Stop(bool finished) {
    isStopped = true;
    if (finished) StopListening();
}

void DemoTooltipTutorial::Stop(bool finished) {
    isStopped = true;
    StopListening();

    // Last, since the manager may let go of this tutorial on hearing of it.
    if (finished) Common::MiscExtension::Raise(TutorialRegistry::Current().recordFinished, int{id});
}

}  // namespace Zentha::Demo
