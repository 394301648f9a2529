#include "framework/ui/simple_panels/panel_animations.h"

#include "engine/ui/tweens.h"

namespace Dud::Core::UI {

void PanelAnimation::play(const Callback& startAction, const Callback& finishAction) {
    Stop();
    *tween = Begin().InRealTime().WhenDone(finishAction);
    if (startAction) startAction();
}

Tween PanelAnimation::Begin() { return Fade(0, 0); }

Tween PanelAnimation::Fade(float to, float seconds) const { return FadeTo(panel(), to, seconds); }

Tween PanelAnimation::Slide(float toX, float seconds) const {
    return SlideTo(Rect(), {toX, Rect().AnchoredPosition().y}, seconds);
}

Tween CrossInAnimation::Begin() {
    panel().alpha = 1;
    Rect().SetAnchoredPosition({to + Rect().Width(), Rect().AnchoredPosition().y});
    return Slide(to, duration);
}

}  // namespace Dud::Core::UI
