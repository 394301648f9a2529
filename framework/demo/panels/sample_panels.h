#pragma once

#include "engine/motion/animator.h"
#include "framework/ui/panels/panel_controller.h"
#include "framework/ui/widgets/simple_button.h"

namespace Zentha::Demo {

/// A panel whose show and hide effects are its animator's triggers "Open" and "Close".
class SamplePanel : public Pattern::UI::PanelController {
public:
    static constexpr float EffectSeconds = 0.3f;

    Ref<Animator> mAnimator;

    /// Without `mAnimator`, takes the first one below the panel.
    void Validate() override;

protected:
    Routine IE_ShowFX() override { return PlayEffect("Open"); }
    Routine IE_HideFX() override { return PlayEffect("Close"); }

private:
    Routine PlayEffect(std::string_view trigger);
};

class Panel1A : public SamplePanel {};
class Panel1B : public SamplePanel {};
class Panel2 : public SamplePanel {};
class Panel3 : public SamplePanel {};
class Panel4 : public SamplePanel {};
class Panel5 : public SamplePanel {};

/// A panel with two more on a stack of its own.
class Panel1 : public SamplePanel {
public:
    Ref<Components::SimpleButton> mBtnPanel1A;
    Ref<Components::SimpleButton> mBtnPanel1B;

    /// Each is in the scene, or a template.
    Ref<Panel1A> mPanel1A;
    Ref<Panel1B> mPanel1B;

    Ref<Panel1A> GetPanel1A() const { return GetCachedPanel(mPanel1A); }
    Ref<Panel1B> GetPanel1B() const { return GetCachedPanel(mPanel1B); }

    void ShowPanel1A() { PushPanel(mPanel1A, /*keepCurrentInStack=*/true); }
    void ShowPanel1B() { PushPanel(mPanel1B, /*keepCurrentInStack=*/true); }

private:
    void OnStart() override;
};

}  // namespace Zentha::Demo
