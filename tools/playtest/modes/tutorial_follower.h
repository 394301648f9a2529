#pragma once

#include <functional>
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

/// Waits until the running tutorial asks for something and the player has had time to read it.
/// False once it has ended. Throws Error if it asks for nothing for a whole minute.
bool WaitForTutorialStep(Finger& finger);

/// Waits for a tutorial to begin and follows it to its end, calling back before each press.
void FinishTutorial(Finger& finger, const std::function<void()>& atEachStep = {});

}  // namespace Playtest
