/*
 * Shows the toggle's state by moving a knob between two anchored positions and, where enabled,
 * switching two sets of objects and the knob's colour. Refresh reads the state afresh, so it
 * serves both enabling and each later change.
 */
#include "framework/ui/widgets/custom_toggle_slider.h"

#include "engine/ui/image.h"

namespace Zentha::Components {

void CustomToggleSlider::OnEnable() {
    Toggle::OnEnable();
    Refresh();
    // Kept so that OnDisable can remove this listener; otherwise each new enabling would add
    // another.
    listener = changed.Add(this, &CustomToggleSlider::Refresh);
}

void CustomToggleSlider::OnDisable() {
    Toggle::OnDisable();
    changed.Remove(listener);
}

void CustomToggleSlider::Refresh() {
    if (enableOnOffContent) {
        for (const Ref<SceneObject>& object : onObjects) object->SetActive(IsOn());
        for (const Ref<SceneObject>& object : offObjects) object->SetActive(!IsOn());
    }
    // Without a knob, only the content objects follow the state.
    if (!toggleTransform) return;
    toggleTransform->SetAnchoredPosition(IsOn() ? onPosition : offPosition);
    auto* knob = toggleTransform->Object().Find<Image>();
    if (enableOnOffColor && knob) knob->color = IsOn() ? onColor : offColor;
}

}  // namespace Zentha::Components
