#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/base/random.h"
#include "engine/scene/clock.h"
#include "tools/playtest/driver/screen_reader.h"

namespace Playtest {

class Finger;

/// How often each thing happened, by name.
using Tally = std::map<std::string, int, std::less<>>;

/// Presses, double-presses, drags, goes back and leaves the app at random, favouring the controls
/// in view.
class Monkey {
public:
    // A stream of its own, and not the same numbers that the game draws from that seed.
    Monkey(Finger& finger, std::uint64_t seed) : finger(finger), random(~seed) {}

    /// Makes one gesture and pauses.
    void Act();

    /// Calls `turn` again and again for that many real seconds. An Error leaves with the last few
    /// gestures added to it.
    void Repeat(double seconds, const std::function<void()>& turn);

    /// Adds a line to the history of gestures.
    void Note(const std::string& gesture);

    /// Since it last saw a control that could be tapped.
    double SecondsWithoutControls() const { return Clock::RealNow() - lastSawControl; }

    int Gestures() const { return gestures; }
    const Tally& ControlsTapped() const { return controlsTapped; }

private:
    void LookAround();
    Vec2 AnyPoint();
    void Tap(Vec2 point, const std::string& target);
    void Drag();
    void LeaveAndReturn();

    Finger& finger;
    RandomStream random;
    std::vector<VisibleControl> controls;
    std::deque<std::string> history;
    double lastSawControl = Clock::RealNow();
    int gestures = 0;
    Tally controlsTapped;
};

/// Lets a monkey loose for that many real seconds. Gives the number of gestures made.
/// Throws Error on a failure, or when for a whole minute no control can be tapped.
int PlayAtRandom(Finger& finger, double seconds, std::uint64_t seed);

}  // namespace Playtest
