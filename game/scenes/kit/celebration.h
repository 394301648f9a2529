#pragma once

#include <string_view>

#include "engine/base/event.h"
#include "engine/ui/build.h"
#include "game/screens/effects/burst.h"

/// What makes a reward feel like one.
namespace Kit {

/// Each time the object appears it waits, unseen, and then springs to its size with that sound.
void PopIn(SceneObject& object, float delay = 0, std::string_view sound = {});

/// Swells the object for a moment whenever the event is raised.
void BindThump(Event<>& event, SceneObject& object);

/// A fountain of that picture, at an offset from the parent's centre. It waits to be played.
Burst& Fountain(Under parent, Vec2 offset, std::string_view picture);

/// A shower of confetti that plays whenever it appears.
Burst& Confetti(Under parent, Vec2 offset);

}  // namespace Kit
