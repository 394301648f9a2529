#pragma once

#include <functional>
#include <string_view>

namespace Playtest {

class Finger;

/// Where a tour leaves its sights.
struct Album {
    /// Lets the screen settle, and takes it.
    void Take(std::string_view name, double seconds = 0);

    /// Taps a control first.
    void TapAndTake(std::string_view control, std::string_view name, double seconds = 0.7);

    Finger& finger;
    std::function<void(std::string_view name)> look;  ///< Called at each sight.
};

/// A route through the game, from its launch.
struct Tour {
    std::string_view name;
    void (*prepare)();  ///< Writes the save to start from; null for a new player.
    void (*play)(Finger& finger, Album& album);
};

}  // namespace Playtest
