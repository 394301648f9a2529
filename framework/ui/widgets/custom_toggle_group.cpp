/*
 * Moves a highlight onto a chosen rectangle, at once or as a glide, taking on its position and
 * size.
 */
#include "framework/ui/widgets/custom_toggle_group.h"

namespace Zentha::Components {

void CustomToggleGroup::SetTarget(Rectangle& target, float tweenDuration) {
    if (!dynamicBackground) return;
    // The start is fixed here, but the target is read at every step, so the glide still ends on a
    // target that moves meanwhile.
    const auto approach = [highlight = dynamicBackground, to = Ref(target),
                           from = dynamicBackground->GetPlacement()](float t) {
        if (!to) return;
        highlight->SetAnchoredPosition(glm::mix(from.position, to->AnchoredPosition(), t));
        highlight->SetSizeDelta(glm::mix(from.sizeDelta, to->SizeDelta(), t));
    };
    glide->Kill();
    if (tweenDuration == 0) return approach(1);
    *glide = Tween::Progress(*dynamicBackground, tweenDuration, approach).With(Ease::CubicOut);
}

}  // namespace Zentha::Components
