/*
 * Plays the demo's data panel by taps and checks that stored values come back after a restart, a
 * reload of the scene or a fresh load. The fixture opens the panel, ChangeAndSave alters the
 * controls and saves them, and ExpectSavedControls compares whatever panel exists by then with
 * that state. Panels and records are looked up again after a relaunch, since the objects of the
 * earlier run are not carried over.
 */
#include "engine/storage/files.h"
#include "engine/storage/resources.h"
#include "framework/demo/data/demo_data_panel.h"
#include "tests/framework/demo/demo_test.h"

namespace {

using namespace Zentha::Demo;
using Playtest::ShowsText;

class DemoData : public DemoTest {
protected:
    DemoData() { Tap("Data"); }

    void ChangeAndSave() {
        Tap("Tab 3");
        Tap("Switch");
        Tap("Field");
        finger->Type("ember");
        finger->Wait(5);
        // Uses the finger directly, because the fixture's Tap would let another 0.8 seconds pass
        // between the save and the reading of the bar.
        finger->Tap("Save");
        savedProgress = The<DemoDataPanel>().mProgressBar->Value();
    }

    /// For a panel that has loaded within the last second.
    void ExpectSavedControls() {
        const auto& panel = The<DemoDataPanel>();
        EXPECT_TRUE(panel.mTogSlider->IsOn());
        EXPECT_EQ(panel.mInputFiled->Text(), "ember");
        EXPECT_TRUE(ShowsText("content of tab 3") && !ShowsText("content of tab 1"));
        // Time passes between loading and this check, 0.8 seconds of it in Tap alone, so the bar
        // is allowed to be off by 1.
        EXPECT_NEAR(panel.mProgressBar->Value(), savedProgress, 1);
    }

    float savedProgress = 0;
};

TEST_F(DemoData, TheControlsSurviveARestart) {
    ChangeAndSave();
    Launch();
    Tap("Data");
    ExpectSavedControls();
}

TEST_F(DemoData, LoadingReopeningAndReloadingTheSceneEachBringTheSavedControlsBack) {
    ChangeAndSave();
    // Each round first goes to tab 1 and flips the switch, so the controls match again only if the
    // presses really restored them.
    for (const auto& presses : {std::vector{"Load"}, {"Back", "Open the panel"}, {"Data"}}) {
        Tap("Tab 1");
        Tap("Switch");
        for (const char* control : presses) Tap(control);
        SCOPED_TRACE(presses.back());
        ExpectSavedControls();
    }
    EXPECT_FALSE(log.Contains("Existed"));
}

TEST_F(DemoData, ItemsAndTimersAreStoredUnderTheirKeys) {
    Tap("Randomize");
    Tap("Start timers");
    // Copied into a string of its own, as the restart replaces the object it is read from.
    const std::string text = The<ExampleGameData>().dataGroup1->stringData->Value();
    Launch();
    Tap("Data");
    log.Clear();
    Tap("Log items");
    Tap("Log saver");
    EXPECT_TRUE(text.ends_with("asd"));
    EXPECT_TRUE(log.Contains("stringData: " + text));
    EXPECT_TRUE(log.Contains("\"0.7.3\""));
    EXPECT_TRUE(The<ExampleGameData>().dataGroup1->timerTask->IsRunning());
}

TEST_F(DemoData, ATabGlidesToItsLookUnlessItIsLocked) {
    const auto& panel = The<DemoDataPanel>();
    const auto fontOf = [](const auto& tab) { return tab->txtLabel->format.size; };
    const float large = fontOf(panel.mTab1), small = fontOf(panel.mTab2);
    finger->Tap("Tab 2");
    // A tenth of a second lands in the middle of the glide, where the font size lies strictly
    // between the two looks; Tap would wait until it is over.
    finger->Wait(0.1);
    EXPECT_TRUE(ShowsText("content of tab 2") && !ShowsText("content of tab 1"));
    EXPECT_TRUE(fontOf(panel.mTab2) > small && fontOf(panel.mTab2) < large);
    finger->Wait(0.5);
    EXPECT_EQ(fontOf(panel.mTab2), large);
    EXPECT_EQ(fontOf(panel.mTab1), small);

    int refusals = 0;
    panel.mTab4->isLocked = true;
    panel.mTab4->OnClickOnLock = [&] { ++refusals; };
    Tap("Tab 4");
    EXPECT_EQ(refusals, 1);
    EXPECT_TRUE(panel.mTab2->IsOn());
}

TEST_F(DemoData, AFileIsUnscrambledOnlyWhenAskedFor) {
    const std::string scrambled = Zentha::AntiCheat::Encryption().Encrypt("ember");
    ReplaceFile(dataFolder.Path() / "note.txt", scrambled);
    copy(Resources::PathOf("config"), dataFolder.Path() / "config");  // For the default key.
    // Created after the copy, because PathOf must still find the config under the usual root; from
    // here on LoadFile reads the data folder.
    const ScopedResourceRoot root(dataFolder.Path());
    EXPECT_EQ(ExampleGameData::LoadFile("note.txt", true), "ember");
    EXPECT_EQ(ExampleGameData::LoadFile("note.txt", false), scrambled);
}

TEST_F(DemoData, ATutorialsFinishedStepsAreKeptUntilItIsReset) {
    // A function rather than a reference, so that each use fetches the current instance, also
    // after Launch.
    const auto records = [] { return ExampleGameData::Instance()->demoTutorialsGroup; };
    records()->GetTutorial(2)->FinishStep(5);
    records()->Finish(2);
    Launch();
    EXPECT_TRUE(records()->GetTutorial(2)->IsStepFinished(5));
    records()->Reset(2);
    EXPECT_FALSE(records()->GetTutorial(2)->IsStepFinished(5) || records()->IsFinished(2));
}

}  // namespace
