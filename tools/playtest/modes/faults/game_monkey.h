#pragma once

#include <cstdint>
#include <functional>

#include "tools/playtest/driver/monkey.h"

namespace Playtest {

struct MonkeySettings {
    double seconds = 0;
    std::uint64_t seed = 1;
    /// Runs after every frame, beside the monkey's own checks.
    std::function<void()> afterFrame;
};

/// Plays the game at random. Random presses alone would quit every battle long before its end, so
/// their spells alternate with those of a guide, who must reach the game's next stage in good time.
///
/// Gives what was seen and done. Throws Error, with the last gestures, on a logged failure or
/// error, on a dead end, and on whatever the `Bookkeeper` objects to.
Tally PlayGameAtRandom(Finger& finger, const MonkeySettings& settings);

}  // namespace Playtest
