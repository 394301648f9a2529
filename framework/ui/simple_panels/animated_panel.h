#pragma once

#include <string>

#include "framework/ui/simple_panels/panel_animations.h"
#include "framework/ui/simple_panels/panel_controller.h"

namespace Dud::Core::UI {

/// A panel with optional animations and sounds. A hook that fails is logged, and the panel goes on.
///
/// Without an animation the start callback waits until the change is made. A show or hide that is
/// cut short by another still calls back, at that moment.
class AnimatedPanel : public PanelController {
public:
    Ref<OpenAnimation> showAnimation;
    Ref<CloseAnimation> hideAnimation;

    /// Played through the `SoundManager` when an animation starts.
    std::string sfxWillAppear;
    std::string sfxWillHide;

    bool CanHide() const override;
    void show(Callback onStart = {}, Callback onFinish = {}) override;
    void hide(Callback onStart = {}, Callback onFinish = {}) override;

protected:
    virtual void OnShowStarted();
    virtual void OnShowFinished();
    virtual void OnHideStarted();
    virtual void OnHideFinished();

private:
    enum class Motion { None, Showing, Hiding };

    struct Transition {
        Motion motion = Motion::None;
        Callback onStart;
        Callback onFinish;
    };

    void Begin(Transition next);
    void ReportStart(const std::string& sound);
    void ReportFinish();
    void RunHook(void (PanelController::*hook)(), std::string_view hookName);

    Transient<Transition> transition;
};

}  // namespace Dud::Core::UI
