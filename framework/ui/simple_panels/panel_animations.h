#pragma once

#include "engine/base/transient.h"
#include "engine/motion/tween.h"
#include "engine/ui/widget_group.h"
#include "framework/ui/simple_panels/panel_stack.h"

namespace Dud::Core::UI {

/// Moves or fades the panel on its object, in real time.
class PanelAnimation : public Widget {
public:
    /// Reports the start at once and the finish when the motion is over.
    virtual void play(const Callback& startAction = {}, const Callback& finishAction = {});

    /// Leaves the panel as it is and reports no finish.
    void Stop() { tween->Kill(); }

protected:
    WidgetGroup& panel() const { return Object().Get<WidgetGroup>(); }

    /// The plain open and close animations take no time.
    virtual Tween Begin();

    Tween Fade(float to, float seconds) const;
    Tween Slide(float toX, float seconds) const;

private:
    Transient<Tween> tween;
};

class OpenAnimation : public PanelAnimation {
protected:
    Tween Begin() override { return Fade(1, 0); }
};

class CloseAnimation : public PanelAnimation {};

class FadeInAnimation : public OpenAnimation {
public:
    float to = 1;  ///< An alpha.
    float duration = 0.25f;

private:
    Tween Begin() override { return Fade(to, duration); }
};

class FadeOutAnimation : public CloseAnimation {
public:
    float to = 0;  ///< An alpha.
    float duration = 0.25f;

private:
    Tween Begin() override { return Fade(to, duration); }
};

/// Slides in from one panel's width to the right.
class CrossInAnimation : public OpenAnimation {
public:
    float to = 0;  ///< An anchored x.
    float duration = 0.25f;

private:
    Tween Begin() override;
};

class CrossOutAnimation : public CloseAnimation {
public:
    float to = -1080;  ///< An anchored x.
    float duration = 0.25f;

private:
    Tween Begin() override { return Slide(to, duration); }
};

}  // namespace Dud::Core::UI
