/*
 * Launches the whole game and checks what start-up makes of the analytics answer, of flawed
 * configuration files, of saved values and of the calendar. A test first prepares the
 * surroundings, by restarting the host, installing a client, editing files or writing to the save,
 * and then calls Launch, because those are read on the way up. Outcomes are taken from the current
 * scene, the managers, the player data and the analytics records.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include "engine/base/error.h"
#include "engine/scene/scenes.h"
#include "engine/storage/resources.h"
#include "engine/storage/save_store.h"
#include "framework/ui/audio/audio_manager.h"
#include "game/battle/game_manager.h"
#include "game/data/game_data.h"
#include "game/data/services/analytics_manager.h"
#include "game/data/services/iap_manager.h"
#include "game/scenes/game.h"
#include "tests/game_support/game_test.h"

using testing::Contains;
using testing::Not;
using testing::StartsWith;

namespace {

/// Gives its answer, if it has one, at once.
struct FixedAnalytics : AnalyticsClient {
    explicit FixedAnalytics(std::optional<AnalyticsStatus> answer) : answer(answer) {}

    void CheckAvailability(std::function<void(AnalyticsStatus)> done) override {
        // Without an answer the callback is never called, which leaves the start waiting until it
        // gives up by itself.
        if (answer) done(*answer);
    }
    void SetCollecting(bool) override {}
    void RegisterApp() override {}
    void RecordEvent(std::string_view, std::span<const AnalyticsParameter>) override {}
    void RecordUserProperty(std::string_view, std::string_view) override {}

    std::optional<AnalyticsStatus> answer;
};

using StartUp = GameTest;

TEST_F(StartUp, ArrivesInTheMenuWhateverAnalyticsAnswers) {
    struct Case {
        std::optional<AnalyticsStatus> answer;
        double seconds;
    };
    // Either answer leads to the menu after about one second. Silence delays it to about four, but
    // must not block it.
    for (auto [answer, seconds] : {Case{AnalyticsStatus::Available, 1},
                                   Case{AnalyticsStatus::Unavailable, 1}, Case{{}, 4}}) {
        Restart();
        AnalyticsClient::Install<FixedAnalytics>(answer);
        Launch();
        EXPECT_EQ(Scenes::CurrentIndex(), static_cast<int>(SceneID::LOBBY_SCENE));
        EXPECT_NEAR(Clock::RealNow(), seconds, 0.1);
        EXPECT_TRUE(AnalyticsManager::Instance() && IAPManager::Instance());
    }
}

TEST_F(StartUp, AFlawInAFileThatALaterSceneNeedsStopsTheStart) {
    const TemporaryFolder assets;
    std::filesystem::copy(Resources::Root(), assets.Path(),
                          std::filesystem::copy_options::recursive);
    // Resources are read from the copy while this lives, so the real files stay untouched.
    // Declared after the folder, it is destroyed before it.
    const ScopedResourceRoot root(assets.Path());

    for (const std::string name :
         {"AudioCollection", "store", "world_map", "battlefield", "battle_view"}) {
        const std::string file = "config/" + name + ".json";
        const std::string intact = Resources::ReadText(file);
        // Puts an unknown first member right behind the opening brace, so {"x": 2} would become
        // {"bogus": 1,"x": 2}. The temporary stream closes at the end of the statement, so the
        // file is complete before it is read.
        std::ofstream(assets.Path() / file)
            << std::string(intact).insert(intact.find('{') + 1, R"("bogus": 1,)");
        Restart();
        EXPECT_THAT(InstallGame, testing::ThrowsMessage<Error>(StartsWith(file + ": bogus")));
        // Mends the file, so that the next round has a single flaw and the error can only name
        // that one.
        std::ofstream(assets.Path() / file) << intact;
    }
}

TEST_F(StartUp, ASaveWithLevelsBeyondTheTablesStillPlays) {
    for (const char* key : {"Playing_Level", "Max_Unlocked_Level", "LevelMINER"}) {
        // Written straight to the store, as a damaged or foreign save would hold it, without
        // passing through the setters.
        SaveStore::Main().Set(key, 99);
    }
    Launch();
    WaitForScene(SceneID::BATTLE_SCENE);
    finger.Tap("Play");
    finger.Wait(3);
    EXPECT_EQ(GameManager::Instance()->GetGameState(), GameState::BATTLE);
}

TEST_F(StartUp, TheAudioManagerAndThePlayerDataShareTheirSwitches) {
    UserData::SetMusic(false);
    Launch();
    const auto audio = Utilities::Components::AudioManager::Instance();
    EXPECT_FALSE(audio->EnabledMusic());
    // The two checks run in opposite directions: the saved music switch must reach the manager,
    // and the manager's effects switch must reach the saved data.
    audio->EnableSFX(false);
    EXPECT_FALSE(UserData::Sound());
}

TEST_F(StartUp, CountsEachDifferentDayOnce) {
    // The shifts add up, and a day counts when it differs from the last one, even if it is
    // earlier: 0 and 0 stay at 1, +1 gives 2, 0 stays at 2, and -5 gives 3.
    for (auto [daysLater, played] : {std::pair{0, 1}, {0, 1}, {1, 2}, {0, 2}, {-5, 3}}) {
        settings.calendar += std::chrono::days(daysLater);
        Restart();
        Launch();
        EXPECT_EQ(UserData::PlayedTime(), played);
    }
    // The first day leaves no record; only the counts 2 and 3 do.
    EXPECT_THAT(AnalyticsRecords(), AllOf(Contains(StartsWith("day_played:")).Times(2),
                                          Contains("day_played:3"), Not(Contains("day_played:1"))));
}

TEST_F(StartUp, EventsAndPropertiesReachTheAnalyticsFile) {
    Launch();
    AnalyticsManager::Instance()->LogEvent("bare");
    AnalyticsManager::Instance()->LogEvent("one", "level", "3");
    // The parameters must come out in the order given, z before a, not sorted by name.
    AnalyticsManager::Instance()->LogEvent("two", {{"z", "1"}, {"a", "2"}});
    GameData::Current().userData.AddGold(40);
    UserData::SetMaxUnlockedLevel(6);
    Restart();
    EXPECT_THAT(AnalyticsRecords(),
                testing::IsSupersetOf({"bare", "one level=3", "two z=1 a=2", "current_gold:40",
                                       "strongest_hero_unlocked:HERO_2"}));
}

}  // namespace
