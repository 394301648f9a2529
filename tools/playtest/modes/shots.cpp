#include "tools/playtest/modes/shots.h"

#include <vector>

#include "engine/base/error.h"
#include "tools/playtest/modes/album.h"
#include "tools/playtest/modes/menu_tour.h"
#include "tools/playtest/modes/playthrough.h"
#include "tools/playtest/modes/reward_tours.h"
#include "tools/playtest/modes/tutorial_tour.h"

namespace Playtest {
namespace {

void FirstLaunch(Finger& finger, Album& album) {
    finger.Wait(0.2);
    album.Take("splash");
    finger.Wait(6);
    album.Take("first_screen");
}

std::vector<Tour> Tours() {
    return {
        {"launch", nullptr, FirstLaunch},
        FirstTutorialTour(),
        AgeTutorialTour(),
        HeroTutorialTour(),
        MenuTour(),
        ShopTour(),
        ResultsTour(),
        SaveTroubleTour(),
    };
}

}  // namespace

void TakeShots(HeadlessSettings settings, const std::filesystem::path& folder,
               std::string_view onlyTour, std::ostream& out) {
    std::vector<Tour> tours = Tours();
    if (!onlyTour.empty()) std::erase_if(tours, [=](Tour& tour) { return tour.name != onlyTour; });
    if (tours.empty()) throw Error("There is no tour named {}.", onlyTour);

    settings.dataFolder.clear();
    for (const Tour& tour : tours) {
        Playthrough game(settings, tour.prepare);
        Album album{game.finger, folder, tour.name, out};
        tour.play(game.finger, album);
    }
}

}  // namespace Playtest
