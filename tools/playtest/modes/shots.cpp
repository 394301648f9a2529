/*
 * Plays the chosen tours one after another, each in a game launched for it alone. TakeShots
 * narrows the list by name, and ShootTour prepares the tour's own save folder, starts the game and
 * hands the tour an Album whose callback writes a picture and lists the labels that overflow.
 */
#include "tools/playtest/modes/shots.h"

#include <ostream>
#include <vector>

#include <fmt/format.h>

#include "engine/base/error.h"
#include "tools/playtest/modes/playthrough.h"
#include "tools/playtest/modes/tours/tours.h"

namespace Playtest {
namespace {

HeadlessSettings SettingsFor(const Tour& tour, HeadlessSettings settings) {
    if (settings.dataFolder.empty()) return settings;
    settings.dataFolder /= tour.name;
    // create_directories gives false when the folder exists already, so a second run into the same
    // data folder stops here instead of playing on from an old save.
    if (!std::filesystem::create_directories(settings.dataFolder)) {
        throw Error("A tour starts from a save of its own, but {} is there already.",
                    settings.dataFolder.string());
    }
    return settings;
}

void ShootTour(const Tour& tour, const HeadlessSettings& settings,
               const std::filesystem::path& folder, std::ostream& out) {
    Playthrough game(SettingsFor(tour, settings), tour.prepare);
    int count = 0;
    const auto shoot = [&](std::string_view name) {
        // Numbers start at 1 in each tour, as in menu_01_home.png, then menu_02_settings.png.
        const auto file = folder / fmt::format("{}_{:02}_{}.png", tour.name, ++count, name);
        game.finger.Shot(file);
        out << file.string() << '\n';
        for (const std::string& label : OverflowingLabels())
            out << "  overflows: " << label << '\n';
    };
    Album album{game.finger, shoot};
    tour.play(game.finger, album);
}

}  // namespace

void TakeShots(const HeadlessSettings& settings, const std::filesystem::path& folder,
               std::string_view onlyTour, std::ostream& out) {
    std::vector<Tour> tours = AllTours();
    if (!onlyTour.empty()) std::erase_if(tours, [=](Tour& tour) { return tour.name != onlyTour; });
    if (tours.empty()) throw Error("There is no tour named {}.", onlyTour);
    for (const Tour& tour : tours) ShootTour(tour, settings, folder, out);
}

}  // namespace Playtest
