/*
 * Opens and closes the demo's sample panels by taps, runs its two tutorials, and presses at random
 * to see that nothing throws. The panel test compares the text from OpenPanels after each press,
 * while the tutorial tests watch which controls can be tapped and what the records hold after a
 * relaunch.
 */
#include "engine/base/text.h"
#include "framework/demo/data/example_game_data.h"
#include "framework/demo/panels/demo_main_panel.h"
#include "framework/ui/tutorial/demo_home_tutorials_manager.h"
#include "tests/framework/demo/demo_test.h"
#include "tools/playtest/driver/monkey.h"

namespace {

using namespace Zentha::Demo;
using Playtest::ShowsText;
using DemoPanels = DemoTest;

/// As "1 1A", the lowest first.
std::string OpenPanels() {
    std::vector<std::string> names;
    for (const SamplePanel* panel : SceneObject::FindAllAnywhere<SamplePanel>()) {
        // A name such as "Panel 1A" gives "1A"; at(1) throws if the name has no second part. The
        // order is the one the search returns.
        names.push_back(Split(panel->Object().Name(), " ").at(1));
    }
    return Join(names, " ");
}

TEST_F(DemoPanels, EachPanelOpensAndClosesAsItsKindOfPushSays) {
    // Each row is a control and the panels open after it. The rows build on one another and cannot
    // be reordered: "Panel 1B" pressed over "1 1A" gives "1 1B", and its Back brings 1A up again.
    const std::pair<std::string_view, std::string_view> presses[] = {
        {"Data demo", ""},      {"Panel 1", "1"},     {"Panel 1", "1"},
        {"Panel 1A", "1 1A"},   {"Panel 1B", "1 1B"}, {"Panel 1B/Back", "1 1A"},
        {"Panel 1A/Back", "1"}, {"Panel 2", "2"},     {"Panel 2/Back", "1"},
        {"Panel 3", "1 3"},     {"Panel 5", "1 3 5"}, {"Panel 5/Back", "1 3"},
        {"Panel 3/Back", "1"},  {"Panel 1A", "1 1A"}, {"Panel 4", "4"},
        {"Panel 4/Back", ""},   {"Panel 1", "1"},     {"Panel 1/Back", ""},
        {"Panel 5", "5"},       {"Shade", ""},
    };
    for (const auto& [control, open] : presses) {
        Tap(control);
        // Stops at the first mismatch, because the later rows would start from the wrong panels.
        ASSERT_EQ(OpenPanels(), open) << "after " << control;
        EXPECT_EQ(Playtest::OverflowingLabels(), std::vector<std::string>());
    }
    EXPECT_FALSE(DemoMainPanel::Instance()->GetPanel4());
    EXPECT_FALSE(finger->CanTap("Shade"));
}

TEST_F(DemoPanels, TutorialARunsToItsEndAndCanBeRunAgain) {
    for (int run = 0; run < 2; ++run) {
        Tap("Tutorial A");
        for (const std::string panel : {"Panel 1", "Panel 2"}) {
            EXPECT_TRUE(ShowsText("Press to this button"));
            EXPECT_FALSE(finger->CanTap("Panel 3"));
            Tap(panel);
            EXPECT_FALSE(ShowsText("Press to this button"));
            // Between the press and the panel's readiness neither its Back nor its own button may
            // react, so the test then waits up to 4 seconds for Back.
            EXPECT_FALSE(finger->CanTap(panel + "/Back") || finger->CanTap(panel));
            finger->WaitUntil("the way back", [&] { return finger->CanTap(panel + "/Back"); }, 4);
            finger->TapAt(Playtest::ControlNamed(panel + "/Back")->area.Centre());
            finger->Wait(1);
        }
        EXPECT_TRUE(DemoHomeTutorialsManager::Instance()->Tutorial()->isStopped);
        EXPECT_EQ(OpenPanels(), "");
        Tap("Tutorial B");  // Its hint stays up through the second run.
    }
}

TEST_F(DemoPanels, TutorialBIsRecordedWhenFinishedAndThenLeavesTheList) {
    const auto records = [] { return ExampleGameData::Instance()->demoTutorialsGroup; };
    Tap("Tutorial B");
    EXPECT_TRUE(records()->GetFinishedTutorials().empty());
    Tap("Got it");
    EXPECT_FALSE(finger->CanTap("Got it"));
    // Within the same run the tutorial can still be started again after "Got it"; the finished
    // list is compared only after the relaunch.
    Tap("Tutorial B");
    EXPECT_TRUE(finger->CanTap("Got it"));

    Launch();
    EXPECT_EQ(records()->GetFinishedTutorials(), std::vector{records()->GetTutorial(1)});
    EXPECT_TRUE(records()->IsFinished(7));
}

TEST_F(DemoTest, RandomPressesBreakNothing) {
    for (const std::uint64_t seed : {1, 2, 3}) {
        // Gives each seed a newly built scene, though on the data folder the previous round has
        // written to.
        Launch();
        EXPECT_NO_THROW(Playtest::PlayAtRandom(*finger, 600, seed)) << seed;
    }
}

}  // namespace
