/*
 * Turns a press or drag along the track into a clamped value, and shows it through the anchors of
 * the knob and filling. A press sets the grip, which the drags after it add to the finger's share.
 */
#include "engine/ui/slider.h"

#include <utility>

inline namespace engine {

Slider::Slider() { pressedScale = 1; }

void Slider::SetValue(float newValue) {
    const float before = value;
    SetValueQuietly(newValue);
    if (value != before) changed.Raise(value);
}

void Slider::SetValueQuietly(float newValue) {
    value = std::min(std::max(min, newValue), max);
    Show();
}

void Slider::SetKnobShare(float share) {
    share = ClampToUnit(share);
    if (std::exchange(knobShare, share) != share) Show();
}

void Slider::OnPress(const PointerEvent& event) {
    Control::OnPress(event);
    const auto share = ShareAt(event);
    const bool onKnob = share && knob && knob->Contains(event.position, event.pressCamera.Get());
    // With the value at 0.5 and the finger at 0.45, the grip is 0.05 and the value holds still
    // until the finger moves.
    grip = onKnob ? Fraction(min, max, value) - *share : 0;
    if (!onKnob) OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    const auto share = ShareAt(event);
    if (share && IsUsable()) SetValue(Lerp(min, max, *share + grip));
}

std::optional<float> Slider::ShareAt(const PointerEvent& event) const {
    const Rectangle& track = knob ? Rectangle::Of(*knob->Object().Parent()) : Rect();
    const auto point = track.LocalPointAt(event.position, event.pressCamera.Get());
    const float length = track.Size()[AxisIndex()];
    // A knob that fills the track has no room to move, and the last line would divide by zero.
    if (!point || length <= 0 || knobShare >= 1) return std::nullopt;
    const float along = (*point - track.LocalArea().min)[AxisIndex()] / length;
    // The knob's centre travels less than the track: with a knob share of 0.2, places 0.1 to 0.9
    // map to 0 to 1.
    return (along - knobShare / 2) / (1 - knobShare);
}

void Slider::Show() {
    const float share = Fraction(min, max, value);
    const float knobStart = share * (1 - knobShare);
    if (knob) Span(*knob, knobStart, knobStart + knobShare);
    if (filling) Span(*filling, 0, share);
}

void Slider::Span(Rectangle& part, float from, float to) const {
    RectPlacement placement = part.GetPlacement();
    placement.anchorMin[AxisIndex()] = from;
    placement.anchorMax[AxisIndex()] = to;
    part.SetPlacement(placement);
}

}  // namespace engine
