#pragma once

#include "engine/base/color.h"
#include "engine/scene/scene_object.h"

/// Short movements with which a screen answers the player. They run in real time, on objects that
/// rest unscaled and unturned.
namespace Flourish {

/// Of a price beyond the player. Pure red would be hard to read on a button.
inline constexpr Color TooDear = Color::Rgb(0xff6a5c);

/// Swells for a moment: something has changed here.
void Pop(SceneObject& object);

/// Shakes its head, with the sound of a refusal.
void Refuse(SceneObject& object);

}  // namespace Flourish
