#pragma once

#include <string_view>

#include "engine/base/event.h"

namespace Kit {

/// Plays a sound effect, with at most `copies` of it at once.
void PlaySound(std::string_view clip, int copies = 2);

/// Plays that sound whenever the event is raised.
void BindSound(Event<>& event, std::string_view clip, int copies = 2);

/// The click of a control.
inline void PlayClick() { PlaySound("button", 3); }

}  // namespace Kit
