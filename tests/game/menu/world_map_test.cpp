/*
 * Works the world map with a simulated finger and compares what it shows and what it starts with
 * the saved progress. Saves are written before Launch, so the map opens on them. One test sweeps
 * screen shapes and levels to check the mark, the tappable levels and the scroll position. The
 * other two enter a battle by a level's own button and by the play button, which differ in what
 * they count and report.
 */
#include <gmock/gmock.h>

#include "engine/base/text.h"
#include "engine/ui/scroll_view.h"
#include "game/screens/map/world_map_panel.h"
#include "tests/game/menu/menu_test.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using WorldMap = MenuTest;

TEST_F(WorldMap, OpensWithTheHighestLevelMarkedAndInReachOnEveryShapeOfScreen) {
    for (const Vec2 size : {Vec2(540, 960), Vec2(450, 1050), Vec2(768, 1024)}) {
        // A new folder for each size keeps the progress of level 20 from showing up in the next
        // sweep, which begins at level 1 again.
        const TemporaryFolder freshSave;
        settings = {.dataFolder = freshSave.Path(), .size = size, .fps = 20};
        for (const int level : {1, 3, 4, 10, 16, 17, 18, 20}) {
            SCOPED_TRACE(fmt::format("level {} at {}x{}", level, size.x, size.y));
            Restart();
            LaunchAtLevel(level);
            Press({"OpenMap"});
            finger.Wait(0.5);

            const WorldMapPanel& map = The<WorldMapPanel>();
            const std::string name = "Level" + ToText(level);
            EXPECT_TRUE(finger.CanTap(name));
            EXPECT_FALSE(finger.CanTap("Level" + ToText(level + 1)));
            EXPECT_EQ(map.lastPlayingLevelMarkTF->Object().Parent()->Name(), name);
            EXPECT_EQ(map.lastPlayingLevelMarkTF->AnchoredPosition(), Vec2(0, 85));

            const float height = map.container->Object().FindChild(name)->LocalPosition().y /
                                 map.container->Height();
            // Levels 1 and 3 expect the list at its bottom, 0, and level 17 expects the top, 1.
            // The others expect the button's own height as a fraction of the container, so a
            // button at 600 of 1200 would mean 0.5.
            const float expected = level < 4 ? 0 : level == 17 ? 1 : height;
            EXPECT_NEAR(map.scrollRect->VerticalPosition(), expected, 0.001);
        }
        // The host has to go before freshSave leaves scope, or the running game would outlive its
        // data folder.
        host.reset();
    }
}

TEST_F(WorldMap, ALevelsButtonPreparesReportsAndCountsThatBattle) {
    UserData::SetGold(77);
    Playtest::SaveUnit(UnitID::ARCHER_2, 5, 0);
    Playtest::SaveProgress(13);
    UserData::SetSelectedHeroId(UnitID::HERO_2);
    Launch();
    // Progress stands at 13 while the finger picks 12, so a map that started the highest level
    // would fail here.
    Press({"OpenMap", "Level12"});
    WaitForScene(SceneID::BATTLE_SCENE);

    GameData& data = GameData::Current();
    EXPECT_EQ(GameData::PlayingLevel(), 12);
    EXPECT_EQ(data.PlayingLevelData().playerHeroId, UnitID::HERO_2);
    EXPECT_EQ(data.battleGameData.GetUnitData(UnitID::ARCHER_2, TeamID::PLAYER)->index, 5);
    EXPECT_EQ(UserData::GetLevelPlayTimes(12), 1);
    // The record says play_times=0 although the count already reads 1, so it carries the number of
    // plays before this one. The 5 for level_archer2 comes from the unit saved above.
    EXPECT_THAT(
        Records("g_gamePlayed_start"),
        ElementsAre("g_gamePlayed_start level=12 hero=Brandt level_farmer=1 level_archer1=1 "
                    "level_archer2=5 level_archer3=1 level_archer4=1 level_melee1=1 "
                    "level_melee2=1 level_melee3=1 level_melee4=1 level_hero=1 "
                    "totalLose_before_firstwin=0 play_times=0"));
    EXPECT_THAT(Records("start_level"), ElementsAre("start_level12"));
    EXPECT_THAT(Records("level_start"), ElementsAre("level_start level=12 current_gold=77"));
}

TEST_F(WorldMap, ThePlayButtonFillsTheHeroAndTheRowsButNeitherReportsNorCounts) {
    Playtest::SaveProgress(7);
    UserData::SetSelectedHeroId(UnitID::HERO_2);
    Launch();
    // Closing and reopening the map first checks that the play button still works on a second
    // opening.
    Press({"OpenMap", "MapBack", "OpenMap", "MapPlay"});
    WaitForScene(SceneID::BATTLE_SCENE);

    GameData& data = GameData::Current();
    EXPECT_EQ(data.PlayingLevelData().playerHeroId, UnitID::HERO_2);
    EXPECT_TRUE(data.battleGameData.GetUnitData(UnitID::HERO_2, TeamID::PLAYER));
    EXPECT_TRUE(data.battleGameData.GetUnitData(UnitID::MINER, TeamID::ENEMY));
    EXPECT_EQ(UserData::GetLevelPlayTimes(7), 0);
    EXPECT_THAT(Records("g_gamePlayed_start"), IsEmpty());
}

}  // namespace
