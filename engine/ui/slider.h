#pragma once

#include "engine/base/event.h"
#include "engine/ui/control.h"

inline namespace engine {

/// A value in a range, set by pressing or dragging. It grows to the right, or upwards.
class Slider : public Control, public DragHandler {
public:
    Slider();

    Event<float> changed;
    float min = 0;
    float max = 1;
    bool vertical = false;

    /// Both are optional, and are moved by their anchors across their parents.
    Ref<Rectangle> knob;
    Ref<Rectangle> filling;

    /// Clamps the value, and raises `changed` if it differs.
    float Value() const { return value; }
    void SetValue(float newValue);
    void SetValueQuietly(float newValue);

    /// How much of the track the knob spans, besides its size delta. A scroll view sets its bar's.
    void SetKnobShare(float share);

    void OnPress(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

protected:
    void OnEnable() override { Show(); }

private:
    int AxisIndex() const { return vertical ? 1 : 0; }
    std::optional<float> ShareAt(const PointerEvent& event) const;
    void Show();
    void Span(Rectangle& part, float from, float to) const;

    float value = 0;
    float knobShare = 0;
    float grip = 0;  // From the finger to the knob, so that a knob held off centre does not jump.
};

/// A slider bound to a scroll view. Upright, it is 1 at the top.
using ScrollBar = Slider;

}  // namespace engine
