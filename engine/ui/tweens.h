#pragma once

#include "engine/motion/tween.h"
#include "engine/ui/visual.h"
#include "engine/ui/widget_group.h"

// Tweens of interface things. Like all tweens they run in scaled time unless told otherwise:
//
//     FadeTo(*group, 0, 0.3f).InRealTime().WhenDone([this] { Close(); });

inline namespace engine {

inline Tween FadeTo(Visual& visual, float alpha, float seconds) {
    return Tween::Field(visual, visual.color.a, alpha, seconds);
}

inline Tween FadeTo(WidgetGroup& group, float alpha, float seconds) {
    return Tween::Field(group, group.alpha, alpha, seconds);
}

inline Tween ColorTo(Visual& visual, Color color, float seconds) {
    return Tween::Field(visual, visual.color, color, seconds);
}

inline Tween SlideTo(Rectangle& rectangle, Vec2 anchoredPosition, float seconds) {
    return Tween::Property(rectangle, &Rectangle::AnchoredPosition, &Rectangle::SetAnchoredPosition,
                           anchoredPosition, seconds);
}

}  // namespace engine
