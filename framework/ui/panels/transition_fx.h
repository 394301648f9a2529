#pragma once

#include "framework/ui/panels/panel_controller.h"

namespace Zentha::Pattern::UI {

/// Slides and fades for a panel's effects, in scaled time.
class TransitionFX {
public:
    TransitionFX(PanelController& panel, Vec2 defaultPosition)
        : panel(panel), defaultAnchoredPosition(defaultPosition) {}

    void TransitLeftToMid(float time) const {
        Slide(-OffScreenX(), defaultAnchoredPosition.x, time);
    }
    void TransitMidToRight(float time) const {
        Slide(defaultAnchoredPosition.x, OffScreenX(), time);
    }
    void Fade(float from, float to, float time) const;

private:
    float OffScreenX() const;
    void Slide(float from, float to, float time) const;

    Ref<PanelController> panel;
    Vec2 defaultAnchoredPosition;
};

}  // namespace Zentha::Pattern::UI
