#include "tools/playtest/modes/shots.h"

#include <array>
#include <ostream>
#include <string_view>

#include <fmt/format.h>

#include "tools/playtest/driver/finger.h"

namespace Playtest {
namespace {

/// Numbers the shots, so that the folder lists them in the order of the tour.
struct Album {
    void Take(std::string_view name) {
        const auto file = folder / fmt::format("{:02}_{}.png", ++count, name);
        finger.Shot(file);
        out << file.string() << '\n';
        for (const std::string& label : OverflowingLabels())
            out << "  overflows: " << label << '\n';
    }

    Finger& finger;
    std::filesystem::path folder;
    std::ostream& out;
    int count = 0;
};

void Launch(Finger& finger, Album& album) {
    finger.Wait(0.2);
    album.Take("launch");
    finger.Wait(6);
    album.Take("first_screen");
}

/// Each route goes on from where the one before it ended.
constexpr std::array routes{Launch};

}  // namespace

void TakeShots(Finger& finger, const std::filesystem::path& folder, std::ostream& out) {
    Album album{finger, folder, out};
    for (const auto route : routes) route(finger, album);
}

}  // namespace Playtest
