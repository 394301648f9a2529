/*
 * Checks how player progress is stored, read back and kept within bounds. Values are written
 * through UserData and GameData, or straight into SaveStore where a test needs numbers the setters
 * might not let through. The getters are static and read the shared state, so a temporary UserData
 * can change what a later call sees, while change events belong to the object they were added to.
 */
#include "game/data/user_data.h"

#include <gmock/gmock.h>

#include <climits>

#include "engine/storage/resources.h"
#include "engine/storage/save_database.h"
#include "engine/storage/save_folder.h"
#include "engine/storage/save_store.h"
#include "game/data/config/load_game_data.h"
#include "game/data/game_data.h"
#include "tests/support/engine_test.h"

using enum UnitID;

namespace {

using PlayerData = EngineTest;

// A save is found again only by its keys, so renaming one would silently drop that part of a
// player's progress. The list is exact: a new key has to be added here as well.
TEST_F(PlayerData, ProgressSurvivesARestartUnderExactlyItsKeys) {
    UserData player;
    player.AddGold(120);
    player.AddGem(-5);
    player.AddUnitCard(ARCHER_2, 7);
    // No call here names HERO_1, yet its level and its selection are expected below; they come
    // with progress, not from setters of their own.
    for (const int level : {1, 4}) UserData::SetMaxUnlockedLevel(level);
    UserData::SetStarLevel(3, 2);
    UserData::UnlockLevel(4);
    UserData::SetPassedTutorial(3);
    UserData::SetPassedTut(2);
    UserData::SetCanUseHero(true);
    UserData::SetSound(false);
    UserData::SetMusic(false);
    UserData::SetCameraAngle(0.75f);
    UserData::IncreaseLevelPlayTimes(12);
    UserData::IncreaseFailTimes(12);
    UserData::SetTotalLoseSinceFirstWin(12, 2);
    // A negative number is not stored: the key list has an entry for level 12 but none for 13.
    UserData::SetTotalLoseSinceFirstWin(13, -1);
    UserData::SetPassLevel(3);
    UserData::SetPlayedTime(9);
    GameData::SetPlayingLevel(4);
    const Moment firstDay = UserData::LastPlayDate();

    // Ends the running game before its database file is opened directly, so that the file holds
    // everything written so far.
    host.reset();
    std::vector<std::string> keys;
    for (const SaveRow& row : SaveDatabase::Read(dataFolder.Path() / SaveFolder::FileName)) {
        keys.push_back(row.key);
    }
    EXPECT_THAT(keys, testing::UnorderedElementsAre(
                          "Gold", "Gem", "CardARCHER_2", "LevelHERO_1", "Max_Unlocked_Level",
                          "Unlocked_Age_0", "Unlocked_Age_MINER", "Unlocked_Age_MELEE_1",
                          "Unlocked_Age_ARCHER_1", "Unlocked_Age_HERO_1", "Select_Hero_", "Land3",
                          "Land4", "Passed_Tutorial", "Passed_Tutorial2", "Can_use_hero",
                          "SOUND_ENABLE_KEY", "MUSIC_ENABLE_KEY", "VIEW_SLIDER_KEY", "play_times12",
                          "failcount12", "totalLose_before_firstwin12", "pass_level3",
                          "played_times", "last_played_date", "Playing_Level"));

    // Three days later, a date taken afresh from the calendar would no longer equal firstDay, so
    // the comparison proves that the stored one is used.
    settings.calendar += std::chrono::days(3);
    Restart();
    EXPECT_EQ(UserData::Gold(), 120);
    EXPECT_EQ(UserData::Gem(), -5);
    EXPECT_EQ(UserData::GetUnitCard(ARCHER_2), 7);
    EXPECT_EQ(UserData::GetUnitUpgradeIndex(HERO_1), 2);
    EXPECT_EQ(UserData::SelectedHeroId(), HERO_1);
    EXPECT_EQ(UserData::GetLand(3), (LandData{3, LandState::CLEAR, 2}));
    EXPECT_EQ(UserData::GetLand(5), (LandData{5, LandState::LOCKED, 0}));
    // Three is read back although 2 was passed in, so the number passed is not the total itself.
    EXPECT_EQ(UserData::GetTotalLoseSinceFirstWin(12), 3);
    EXPECT_EQ(UserData::CameraAngle(), 0.75f);
    EXPECT_EQ(UserData::LastPlayDate(), firstDay);
    EXPECT_EQ(GameData::PlayingLevel(), 4);
    EXPECT_FALSE(UserData::Sound());
    // True for level 3, which SetPassLevel marked, and false for level 4, which it did not.
    EXPECT_TRUE(UserData::IsFirstWin(3));
    EXPECT_FALSE(UserData::IsFirstWin(4));
}

TEST_F(PlayerData, TheFirstHeroDoesNotDisplaceAChosenOne) {
    UserData::SetSelectedHeroId(HERO_2);
    // Reaching this level selects HERO_1 for a player who has no hero yet; an earlier choice has
    // to stand.
    UserData::SetMaxUnlockedLevel(4);
    EXPECT_EQ(UserData::SelectedHeroId(), HERO_2);
}

TEST_F(PlayerData, CardsAreSpentOnlyWhenThereAreEnough) {
    UserData player;
    player.AddUnitCard(MINER, 5);
    std::string story;
    player.OnChangeCardEvent.Add([&](UnitID, int cards) { story += std::to_string(cards); });
    // With 5 cards, asking for 6 only answers n and raises no event. Asking for 5 raises the event
    // with 0 left and then answers y, so the event comes before the callback.
    for (const int amount : {6, 5}) {
        player.SpentUnitCard(MINER, amount, [&](bool spent) { story += spent ? "y" : "n"; });
    }
    EXPECT_EQ(story, "n0y");
}

TEST_F(PlayerData, AFortuneDoesNotWrapRoundIntoDebt) {
    UserData::SetGold(INT_MAX - 1);
    // The plain sum would exceed the range of int, so it has to stop at INT_MAX.
    UserData().AddGold(10);
    EXPECT_EQ(UserData::Gold(), INT_MAX);
}

TEST_F(PlayerData, SavedLevelsOutsideTheTablesAreClampedAndLoggedOnce) {
    GameData& data = GameData::Current();
    ReadGameRules(Resources::ReadText, data);
    // Each value lies outside its range and ends at the nearest bound: level 99 becomes the last
    // one in the list, -3 becomes 1, 31 becomes 30, INT_MIN becomes 1 and 7 becomes 6.
    for (auto [key, level] : {std::pair{"Playing_Level", 99},
                              {"Max_Unlocked_Level", -3},
                              {"LevelMINER", 31},
                              {"LevelMELEE_1", INT_MIN},
                              {"LevelHERO_1", 7}}) {
        SaveStore::Main().Set(key, level);
    }
    UserData::SetSelectedHeroId(HERO_1);

    // The second round uses the same five values again, yet five warnings in total are allowed,
    // one for each value.
    for (int use = 0; use < 2; ++use) {
        EXPECT_EQ(&data.PlayingLevelData(), &data.levelDataList.back());
        EXPECT_EQ(UserData::MaxUnlockedLevel(), 1);
        data.battleGameData.SetPlayerUnitData(data.userData, data.talentTreeData);
    }
    for (auto [unit, level] : {std::pair{MINER, 30}, {MELEE_1, 1}, {HERO_1, 6}}) {
        EXPECT_EQ(data.battleGameData.GetUnitData(unit, TeamID::PLAYER)->index, level);
    }
    EXPECT_EQ(log.Texts(LogLevel::Warning).size(), 5u);
}

}  // namespace
