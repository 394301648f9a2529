#include "framework/ui/simple_panels/animated_panel.h"

#include <exception>
#include <utility>

#include <fmt/format.h>

#include "engine/base/log.h"
#include "framework/ui/audio/sound_manager.h"

namespace Dud::Core::UI {

bool AnimatedPanel::CanHide() const {
    if (transition->motion == Motion::None) return PanelController::CanHide();
    return transition->motion == Motion::Showing;
}

void AnimatedPanel::show(Callback onStart, Callback onFinish) {
    if (alpha() == 1 && Object().IsActive() && transition->motion != Motion::Hiding) return;
    Begin({Motion::Showing, std::move(onStart), std::move(onFinish)});
    Object().SetActive(true);
    try {
        panelWillShow();
    } catch (const std::exception& failure) {
        Log::Error(fmt::format("PanelWillShow Failed {}\n {}", failure.what(), Describe()));
    }
    if (showAnimation) {
        return showAnimation->play([this] { OnShowStarted(); }, [this] { OnShowFinished(); });
    }
    SetAlpha(1);
    OnShowFinished();
}

void AnimatedPanel::hide(Callback onStart, Callback onFinish) {
    if (alpha() == 0 && transition->motion != Motion::Showing) return;
    Begin({Motion::Hiding, std::move(onStart), std::move(onFinish)});
    RunHook(&AnimatedPanel::panelWillHide, "PanelWillHide");
    if (hideAnimation) {
        return hideAnimation->play([this] { OnHideStarted(); }, [this] { OnHideFinished(); });
    }
    OnHideFinished();
}

void AnimatedPanel::OnShowStarted() { ReportStart(sfxWillAppear); }
void AnimatedPanel::OnHideStarted() { ReportStart(sfxWillHide); }

void AnimatedPanel::OnShowFinished() {
    RunHook(&AnimatedPanel::panelDidShow, "PanelDidShow");
    SetBlocksRaycasts(true);
    ReportFinish();
}

void AnimatedPanel::OnHideFinished() {
    SetAlpha(0);
    Object().SetActive(false);
    RunHook(&AnimatedPanel::panelDidHide, "PanelDidHide");
    ReportFinish();
}

void AnimatedPanel::Begin(Transition next) {
    // The callback of a transition that is cut short may itself begin another.
    while (transition->motion != Motion::None) {
        if (showAnimation) showAnimation->Stop();
        if (hideAnimation) hideAnimation->Stop();
        ReportFinish();
    }
    *transition = std::move(next);
}

void AnimatedPanel::ReportStart(const std::string& sound) {
    SetBlocksRaycasts(false);
    if (!sound.empty() && SoundManager::instance) SoundManager::instance->playParralaxEffect(sound);
    if (const Callback onStart = std::exchange(transition->onStart, {})) onStart();
}

void AnimatedPanel::ReportFinish() {
    const Transition ended = std::exchange(*transition, {});
    if (ended.onStart) ended.onStart();
    if (ended.onFinish) ended.onFinish();
}

void AnimatedPanel::RunHook(void (PanelController::*hook)(), std::string_view hookName) {
    try {
        (this->*hook)();
    } catch (const std::exception&) {
        Log::Error(fmt::format("{} Failed {}", hookName, Object().Name()));
    }
}

}  // namespace Dud::Core::UI
