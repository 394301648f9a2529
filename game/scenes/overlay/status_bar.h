#pragma once

#include "engine/ui/build.h"

class InGameUI;

inline constexpr float StatusBarHeight = 190;

/// The top of the overlay: the player's counters over the computer's, the clock and the pause
/// button.
void AddStatusBar(Under overlay, InGameUI& ui);
