/*
 * Holds the steps that the tutorial tests share. Each start gets a data folder of its own, and
 * EnterBattle then goes to the level's tutorial, through the map for levels above 1.
 */
#include "tests/game/tutorial/tutorial_test.h"

#include <string>
#include <utility>

#include "game/screens/tutorial/tutorial_level1.h"

using namespace Playtest;

Zentha::Demo::DemoHomeTutorialsManager& TutorialTest::Manager() {
    return *Zentha::Demo::DemoHomeTutorialsManager::Instance();
}

void TutorialTest::Begin() {
    // The folder must be set before Restart, which passes the settings to the new engine.
    settings.dataFolder = NewFolder();
    Restart();
    if (Level() > 1) SaveProgressBeforeTutorial(Level());
    EnterBattle();
}

void TutorialTest::KillAndRelaunch() {
    const std::filesystem::path left = std::exchange(settings.dataFolder, NewFolder());
    // The copy is made while the old engine still runs. Whatever that engine writes when Restart
    // ends it goes to the folder left behind.
    copy(left, settings.dataFolder, std::filesystem::copy_options::recursive);
    Restart();
    EnterBattle();
}

bool TutorialTest::Follow(int steps) {
    for (int step = 0; step < steps && WaitForTutorialStep(finger); ++step) FollowTutorial(finger);
    // The last wait tells whether another step came, so Follow(0) merely waits for the next one.
    return WaitForTutorialStep(finger);
}

void TutorialTest::ExpectFreeToPlay() {
    const auto& tutorial = *SceneObject::FindAnywhere<TutorialLevel1>();
    EXPECT_FALSE(tutorial.IsPlaying());
    EXPECT_EQ(Clock::Scale(), 1);
    EXPECT_FALSE(Manager().inputBlocker->IsRunning());
    EXPECT_FALSE(Manager().focusHole->IsRunning());
    EXPECT_FALSE(ControlNamed("MainPanel/Continue"));
    EXPECT_EQ(SceneObject::FindAnywhere<Zentha::Components::MessageWithPointer>(), nullptr);
    EXPECT_TRUE(tutorial.cameraScrollerGO->IsActive());
    EXPECT_TRUE(tutorial.cancelSwordBttn->face->takesPresses);
}

std::filesystem::path TutorialTest::NewFolder() {
    // The number rises before use, so the folders of one test are 1, 2, 3 and so on.
    const std::filesystem::path folder = dataFolder.Path() / std::to_string(++folders);
    create_directory(folder);
    return folder;
}

void TutorialTest::EnterBattle() {
    Launch();
    if (Level() > 1) {
        finger.TapWhenReady("OpenMap");
        finger.TapWhenReady("Level" + std::to_string(Level()));
    }
    finger.WaitUntil("the tutorial", TutorialIsRunning);
}

INSTANTIATE_TEST_SUITE_P(Level, TutorialTest, testing::Values(1, 2, 4),
                         testing::PrintToStringParamName());
