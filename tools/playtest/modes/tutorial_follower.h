#pragma once

#include <optional>

#include "engine/base/math.h"

namespace Playtest {

class Finger;

/// Whether a level's tutorial has the battle in its charge.
bool TutorialIsRunning();

/// The one thing that the running tutorial asks for, if it asks for anything just now: the unlock
/// notice's button, a text guide, or the middle of the hole that the hand points at.
std::optional<Vec2> TutorialTapPoint();

/// Taps that, and gives whether there was anything to tap.
bool FollowTutorial(Finger& finger);

/// Waits for a tutorial to begin and follows it to its end, taking `readingSeconds` between looks.
/// Throws Error if it asks for nothing for a whole minute.
void FinishTutorial(Finger& finger, double readingSeconds = 0.3);

}  // namespace Playtest
