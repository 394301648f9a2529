/*
 * Gathers the tours into one list, which sets the order they run in, and adds a launch tour that
 * only waits and takes pictures.
 */
#include "tools/playtest/modes/tours/tours.h"

#include "tools/playtest/modes/tours/battle_tours.h"
#include "tools/playtest/modes/tours/menu_tour.h"
#include "tools/playtest/modes/tours/reward_tours.h"
#include "tools/playtest/modes/tours/tutorial_tour.h"

namespace Playtest {
namespace {

void PlayFirstLaunch(Finger& /*finger*/, Album& album) {
    album.Take("splash", 0.2);
    // Comes about 6.2 seconds into the tour, as the two waits add up.
    album.Take("first_screen", 6);
}

}  // namespace

// Names must differ, because each also names a save folder that must not exist yet.
std::vector<Tour> AllTours() {
    return {
        {"launch", nullptr, PlayFirstLaunch},
        FirstTutorialTour(),
        AgeTutorialTour(),
        HeroTutorialTour(),
        MenuTour(),
        ShopTour(),
        AgesTour(),
        DefeatTour(),
        VictoryTour(),
        SaveTroubleTour(),
    };
}

}  // namespace Playtest
