#pragma once

#include <filesystem>
#include <iosfwd>
#include <string_view>

namespace Playtest {

class Finger;

/// The pictures of one tour, numbered so that their folder lists them in order.
struct Album {
    void Take(std::string_view name);

    /// Taps a control, lets the screen settle, and takes its picture.
    void TapAndTake(std::string_view control, std::string_view name, double seconds = 0.7);

    Finger& finger;
    std::filesystem::path folder;
    std::string_view tour;
    std::ostream& out;
    int count = 0;
};

/// A route through the game, from its launch.
struct Tour {
    std::string_view name;
    void (*prepare)();  ///< Writes the save to start from; null for a new player.
    void (*play)(Finger& finger, Album& album);
};

}  // namespace Playtest
