/*
 * Opens, hides and replaces pages and scenes through the one screen manager, and checks which
 * request wins when several overlap. A page can be held by a Ref that turns empty once the page is
 * destroyed, so tests can tell a destroyed page from one merely switched off. Callbacks note their
 * calls in counters or lists, which are read after the hiding or loading has had time to finish.
 */
#include <gmock/gmock.h>

#include "engine/scene/scenes.h"
#include "engine/storage/save_store.h"
#include "game/data/game_constant.h"
#include "game/screens/ui_manager.h"
#include "tests/game/menu/menu_test.h"

namespace {

using testing::ElementsAre;

class ScreenManager : public MenuTest {
protected:
    static UIManager& Screens() { return *UIManager::Instance(); }
};

TEST_F(ScreenManager, ANewPlayerGoesStraightIntoTheFirstBattleWithTheFirstUnits) {
    Launch();
    // With no progress saved, the menu is not offered for tapping even before the battle scene
    // arrives.
    EXPECT_FALSE(finger.CanTap("OpenMap"));
    WaitForScene(SceneID::BATTLE_SCENE);

    // The first start must also write the save: the level key exists, the first unit is unlocked
    // and one play of level 1 is counted.
    EXPECT_TRUE(SaveStore::Main().Has(GameConstant::MAX_UNLOCKED_LEVEL));
    EXPECT_TRUE(UserData::GetUnitUnlockState(UnitID::MELEE_1));
    EXPECT_EQ(UserData::GetLevelPlayTimes(1), 1);
    EXPECT_THAT(Records("g_gamePlayed_start"),
                ElementsAre(testing::StartsWith("g_gamePlayed_start level=1 hero= level_farmer")));
}

TEST_F(ScreenManager, OpeningAPageHidesTheCurrentOneEvenWhileTimeStandsStill) {
    LaunchAtLevel(3);
    // With the clock's scale at 0, hiding can finish only if it does not depend on game time.
    Clock::SetScale(0);
    const Ref<Page> alert = Screens().OpenPanel(GameUIPanel::IAPAlertPanel);
    bool goneWhenTold = false;
    // The callback looks at the Ref at the moment it is called, which shows that the page is
    // already gone by then.
    alert->hideCompletedCallback = [&] { goneWhenTold = !alert; };

    const Ref<Page> settings = Screens().OpenPanel(GameUIPanel::Setting);
    EXPECT_TRUE(alert->IsHiding());
    finger.Wait(0.5);
    EXPECT_TRUE(goneWhenTold);

    Screens().ClosePanel();
    // The second call finds no page open and must do no harm.
    Screens().ClosePanel();
    EXPECT_FALSE(settings->Object().IsActive());
    // Unlike the alert, the settings page is kept: closing switches it off and opening returns the
    // same object.
    EXPECT_EQ(Screens().OpenPanel(GameUIPanel::Setting), settings);
}

TEST_F(ScreenManager, APageOpenedAgainWhileItHidesStaysAndForgetsItsWayOut) {
    LaunchAtLevel(3);
    const Ref<Page> page = Screens().OpenPanel(GameUIPanel::IAPAlertPanel);
    int departures = 0;
    page->HideThen([&] { ++departures; });
    // Two frames are enough to be in the middle of hiding but not at its end.
    host->Step(2);

    EXPECT_EQ(Screens().OpenPanel(GameUIPanel::IAPAlertPanel), page);
    finger.Wait(1);
    finger.Tap("PurchaseAlertClose");
    finger.Wait(1);
    EXPECT_FALSE(page);
    // Opening the page again cancelled the callback for good, so even the real close later does
    // not call it.
    EXPECT_EQ(departures, 0);
}

TEST_F(ScreenManager, TheFirstWayOutOfAPageAndTheFirstSceneChangeWin) {
    LaunchAtLevel(3);
    std::vector<std::string> taken;
    const Ref<Page> page = Screens().OpenPanel(GameUIPanel::Notice);
    page->HideThen([&] { taken.emplace_back("first"); });
    page->HideThen([&] { taken.emplace_back("second"); });
    finger.Wait(1);

    Screens().LoadScene(
        SceneID::LOBBY_SCENE, [&] { taken.emplace_back("before"); },
        [&] { taken.emplace_back("after"); });
    // This request comes while the first load is under way and must be dropped. The zero plays of
    // level 3 and the lobby scene confirm it, and the clock must not stay held.
    Screens().OnLoadGamePlayScene();
    finger.Wait(3);
    EXPECT_THAT(taken, ElementsAre("first", "before", "after"));
    EXPECT_EQ(Scenes::CurrentIndex(), static_cast<int>(SceneID::LOBBY_SCENE));
    EXPECT_EQ(UserData::GetLevelPlayTimes(3), 0);
    EXPECT_FALSE(Clock::IsHeld());
}

TEST_F(ScreenManager, AScreenWithoutATemplateLogsAnErrorAndLeavesNoPageCurrent) {
    LaunchAtLevel(3);
    Screens().OpenPanel(GameUIPanel::Setting);
    EXPECT_FALSE(Screens().OpenPanel(GameUIPanel::HeroLevelUp));
    // The settings page was closed to make room before the template was found to be absent, so no
    // page is left as the current one.
    EXPECT_FALSE(Screens().CurrentPage());
    EXPECT_THAT(log.Texts(LogLevel::Error), ElementsAre("cant instantiate panel"));
}

TEST_F(ScreenManager, ReloadingTheMenuKeepsOneManagerAndDropsOnlyTheOldMenusListeners) {
    int heard = 0;
    // This listener is added before the menu exists and does not belong to it, so reloading the
    // menu must leave it in place.
    Player().OnChangeGoldEvent.Add([&heard] { ++heard; });
    LaunchAtLevel(3);
    // Counted with the menu loaded, so the number includes the menu's own listeners. A greater one
    // after the reload would mean that the old menu's were kept.
    const int listeners = Player().OnChangeGoldEvent.ListenerCount();
    Press({"OpenSettings"});

    Screens().OnLoadMainMenuScene();
    WaitForScene(SceneID::LOBBY_SCENE);
    EXPECT_EQ(SceneObject::FindAllAnywhere<UIManager>().size(), 1u);
    EXPECT_EQ(Player().OnChangeGoldEvent.ListenerCount(), listeners);

    Player().AddGold(4321);
    // One call shows that the outside listener was neither lost nor added twice, and the new
    // balance on screen shows that the new menu is listening.
    EXPECT_EQ(heard, 1);
    EXPECT_TRUE(Playtest::ShowsText("4321"));
    Press({"OpenSettings", "SettingsClose"});
}

TEST_F(ScreenManager, TheTouchBlockerCoversEveryControlUntilItIsLifted) {
    LaunchAtLevel(3);
    Screens().BlockRaycast(true);
    // The same control is tried under the blocker and after it, so the blocker alone accounts for
    // the difference.
    EXPECT_FALSE(finger.CanTap("OpenMap"));
    Screens().BlockRaycast(false);
    EXPECT_TRUE(finger.CanTap("OpenMap"));
}

}  // namespace
