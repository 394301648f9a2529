#pragma once

#include <string_view>

#include "engine/motion/animator.h"
#include "engine/scene/component.h"

/// The motion that the screens share. All of it runs in real time, since pages open over a paused
/// battle.
namespace Kit {

inline constexpr std::string_view ShowClip = "show";
inline constexpr std::string_view HideClip = "hide";

/// Gives a page its show and hide clips: the page fades, and its child "Window", if any, pops.
Animator& AddPageTransitions(SceneObject& page);

/// Turns the object clockwise for ever, once in that many seconds.
void Spin(SceneObject& object, float seconds);

/// Makes the object breathe, to draw the eye.
void Pulse(SceneObject& object, float strength = 0.05f);

}  // namespace Kit
