#pragma once

#include <cstdint>

namespace Playtest {

class Finger;

/// Presses, double-presses, drags, goes back and leaves the app at random for that many real
/// seconds, favouring the controls in view. Gives the number of gestures made.
///
/// Throws Error, with the last few gestures, on a failure or when for a whole minute there is no
/// control that can be tapped.
int PlayAtRandom(Finger& finger, double seconds, std::uint64_t seed);

}  // namespace Playtest
