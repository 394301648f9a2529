/*
 * Plays every tour at three window sizes and, at each sight a tour shows, checks that controls are
 * large enough for a finger and that no label overflows. Each sight also strikes the current page,
 * or else the age of the player in battle, from a list of what is still unseen. That list must be
 * empty after the last tour, so a page template that no tour visits fails the test.
 */
#include <algorithm>
#include <set>
#include <string>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/ui/build.h"
#include "game/battle/game_manager.h"
#include "game/scenes/pages/page_templates.h"
#include "tools/playtest/modes/playthrough.h"
#include "tools/playtest/modes/tours/tours.h"

namespace {

using testing::IsEmpty;

void ExpectControlsFitAFingerAndTextsTheirPlaces() {
    EXPECT_THAT(Playtest::OverflowingLabels(), IsEmpty());
    for (const Playtest::VisibleControl& control : Playtest::VisibleControls()) {
        // The shorter side decides, so a wide but flat control fails too. The 0.01 leaves room for
        // float rounding.
        const Vec2 touch = control.object->Get<Visual>().TouchArea().Size();
        EXPECT_GE(std::min(touch.x, touch.y), fingerSize - 0.01f) << control.name;
    }
}

/// What the tours have yet to show.
struct Unseen {
    Unseen() {
        for (const UIManager::UIPanel& page : PageTemplates()) pages.insert(page.gameUI);
    }

    void StrikeWhatShows() {
        const Ref<UIManager> screens = UIManager::Instance();
        // An open page hides the battle from the count: an age is struck only at a sight with no
        // current page.
        if (const Ref<Page> page = screens ? screens->CurrentPage() : nullptr) {
            pages.erase(page->GameUI);
        } else if (const Ref<GameManager> battle = GameManager::Instance()) {
            ages.erase(battle->PlayerAge());
        }
    }

    std::set<GameUIPanel> pages;
    std::set<int> ages{0, 1, 2, 3};
};

struct Shape {
    int width, height;
};

using EveryScreen = testing::TestWithParam<Shape>;

TEST_P(EveryScreen, IsOnATourAndFitsFingersAndItsTexts) {
    const LogCapture log;
    Unseen unseen;
    for (const Playtest::Tour& tour : Playtest::AllTours()) {
        SCOPED_TRACE(tour.name);
        // Each tour gets a game of its own, while the list of the unseen is shared by them all.
        Playtest::Playthrough game({.size = Vec2(GetParam().width, GetParam().height), .fps = 30},
                                   tour.prepare);
        const auto look = [&unseen](std::string_view sight) {
            SCOPED_TRACE(sight);
            ExpectControlsFitAFingerAndTextsTheirPlaces();
            unseen.StrikeWhatShows();
        };
        Playtest::Album album{game.finger, look};
        EXPECT_NO_THROW(tour.play(game.finger, album));
    }
    EXPECT_THAT(unseen.pages, IsEmpty());
    EXPECT_THAT(unseen.ages, IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Window, EveryScreen,
                         testing::Values(Shape{540, 960}, Shape{450, 1050}, Shape{768, 1024}),
                         [](const auto& info) {
                             return fmt::format("{}x{}", info.param.width, info.param.height);
                         });

}  // namespace
