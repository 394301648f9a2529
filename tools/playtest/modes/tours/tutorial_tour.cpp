/*
 * Follows three tutorials to their end, taking a picture at some of the steps. The first starts as
 * a new player, straight from the launch; the other two start from a save and enter their level
 * through the map.
 */
#include "tools/playtest/modes/tours/tutorial_tour.h"

#include <fmt/format.h>

#include "game/data/game_data.h"
#include "tools/playtest/driver/finger.h"
#include "tools/playtest/modes/prepared_save.h"
#include "tools/playtest/modes/tutorial_follower.h"

namespace Playtest {
namespace {

constexpr int stepsPerShot = 3;

void FollowAndTake(Finger& finger, Album& album) {
    int step = 0;
    FinishTutorial(finger, [&] {
        // Takes the first step and every third after it. The count has already gone up when the
        // name is made, giving step_1, step_4, step_7.
        if (step++ % stepsPerShot == 0) album.Take(fmt::format("step_{}", step));
    });
}

void EnterFromTheMap(Finger& finger, Album& album) {
    finger.TapWhenReady("OpenMap");
    finger.TapWhenReady(fmt::format("Level{}", GameData::PlayingLevel()));
    FollowAndTake(finger, album);
}

}  // namespace

Tour FirstTutorialTour() { return {"first_tutorial", nullptr, FollowAndTake}; }

Tour AgeTutorialTour() {
    return {"age_tutorial", [] { SaveProgressBeforeTutorial(2); }, EnterFromTheMap};
}

Tour HeroTutorialTour() {
    return {"hero_tutorial", [] { SaveProgressBeforeTutorial(4); }, EnterFromTheMap};
}

}  // namespace Playtest
