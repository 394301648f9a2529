/*
 * Drives a small page of controls through `Finger`, by scripts, by direct taps and by the random
 * monkey. The fixture builds one button that can be tapped and others that are disabled, off
 * screen or covered. Each click on "Play" records its frame number, so tests can compare both how
 * many presses landed and when.
 */
#include <sstream>

#include <gmock/gmock.h>

#include "engine/base/error.h"
#include "engine/render/bitmap.h"
#include "engine/ui/build.h"
#include "tests/support/engine_test.h"
#include "tests/support/fails_with.h"
#include "tools/playtest/driver/finger.h"
#include "tools/playtest/driver/monkey.h"
#include "tools/playtest/driver/script.h"

namespace {

class Driver : public EngineTest {
protected:
    Driver() { Build(); }

    void Build() {
        canvas = CreateCanvas("Canvas");
        Rectangle& page = AddRectangle(*canvas, "Page", Place::Fill());
        // Two canvas units make one pixel of the 540x960 window. The button is therefore listed at
        // 20 50 with a size of 200x100, measured from the top left.
        play = AddButton(page, "Play", Place::Against(Anchor::TopLeft, {40, -100}, {400, 200}));
        AddLabel(*play, "Caption", Place::Fill(), "To battle");
        play->clicked.Add([this] { clickFrames.push_back(Clock::Frame()); });
        AddButton(page, "Locked", Place::BottomBand(200)).SetUsable(false);
        AddButton(page, "Away", Place::Centred({200, 200}, {5000, 0}));
        AddButton(page, "Under", Place::Centred({200, 200}));
        // Added after the page, so it lies over "Under": 150 pixels square against 100, both
        // centred.
        AddImage(*canvas, "Notice", Place::Centred({300, 300}));
    }

    std::string Play(const std::string& script) {
        std::istringstream in(script);
        std::ostringstream out;
        Playtest::PlayScript(finger, in, out);
        return out.str();
    }

    Finger finger{*host};
    Ref<Canvas> canvas;
    Ref<Button> play;
    std::vector<std::int64_t> clickFrames;
};

TEST_F(Driver, AScriptTapsByNameOrByWindowPixelAndListsTheControls) {
    const auto shot = dataFolder.Path() / "a shot.png";
    const std::string printed = Play(
        "# Three hits, two misses.\n\n tap Play \r\ntap Canvas/Play\ntap 30 60\ntap 30 900\n"
        "drag 30 60 500 500\nwait 0.5\nback\nbackground\nwait 60\nforeground\ncontrols\nshot " +
        shot.string());
    // The hits are the two taps by name and the one at 30 60. The tap at 30 900 lands on "Locked",
    // which starts at 860, and the drag lifts away from the button.
    EXPECT_EQ(clickFrames.size(), 3u);
    EXPECT_EQ(printed,
              "Play \"To battle\" 20 50 200x100\n"
              "Locked \"\" 0 860 540x100 disabled\n"
              "Under \"\" 220 430 100x100 covered\n");
    EXPECT_EQ(Bitmap::ReadPng(shot).Height(), 960);
}

TEST_F(Driver, AScriptStopsAtWhatCannotBeDoneAndSaysWhere) {
    for (const auto& [script, message] : {
             std::pair("wait 0\ntap Locked", "line 2: Cannot tap Locked: it is disabled"),
             {"tap Under", "covered by Canvas/Notice"},
             {"tap Away", "not on screen"},
             {"tap Shop/Play", "not on screen"},
             {"tap", "Expected: tap"},
             {"wait soon", "Expected: wait"},
             {"wait -1", "Expected: wait"},
             {"drag 1 2 3", "Expected: drag"},
             {"back twice", "Not a command"},
             {"background\ntap Play", "in the background"},
         }) {
        const std::string text = script;
        EXPECT_THAT([&] { Play(text); }, FailsWith(message)) << text;
    }
    EXPECT_TRUE(clickFrames.empty());
}

TEST_F(Driver, APartlyCoveredControlIsTappedWhereItShows) {
    // The ribbon covers the left 175 pixels. "Play" spans 20 to 220, so its centre at 120 is
    // hidden and only a strip 45 pixels wide can take the tap.
    AddImage(*canvas, "Ribbon", Place::Against(Anchor::TopLeft, {0, 0}, {350, 400}));
    finger.Tap("Play");
    EXPECT_EQ(clickFrames.size(), 1u);
}

TEST_F(Driver, AWaitLastsAsLongAsThereIsProgress) {
    const auto progress = [] { return std::min(Clock::RealNow(), 5.0); };
    EXPECT_THAT([&] { finger.WaitUntil("dawn", [] { return false; }, progress, 1); },
                FailsWith("waiting for dawn"));
    // Progress grows until second 5 and then stays the same, so the stall limit of 1 runs out at
    // about 6.
    EXPECT_NEAR(Clock::RealNow(), 6, 0.1);
}

TEST_F(Driver, TheMonkeyRepeatsItselfForASeed) {
    const auto run = [this](std::uint64_t seed) {
        Restart();
        Build();
        Playtest::PlayAtRandom(finger, 30, seed);
        // Taking the frames out leaves the list empty, so one run's clicks never count towards the
        // next.
        return std::exchange(clickFrames, {});
    };
    const auto first = run(7);
    EXPECT_GT(first.size(), 5u);
    EXPECT_EQ(run(7), first);
    EXPECT_NE(run(8), first);
}

TEST_F(Driver, TheMonkeyReportsAFailureAndADeadEnd) {
    ExpectFailures(1);
    play->clicked.Add([] { throw Error("Broken."); });
    EXPECT_THAT([&] { Playtest::PlayAtRandom(finger, 60, 1); }, FailsWith("tap Canvas/Page/Play"));

    AddImage(*canvas, "Blocker", Place::Fill());
    // The finger has already counted the failure above, so only the covered page can stop this
    // second run.
    EXPECT_THAT([&] { Playtest::PlayAtRandom(finger, 120, 1); }, FailsWith("No control"));
}

}  // namespace
