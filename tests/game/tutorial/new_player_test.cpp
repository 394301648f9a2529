/*
 * Takes a new player from the first launch to the end of the level 4 tutorial by presses alone.
 * The tutorials of levels 1, 2 and 4 are followed, level 3 is started with its Play control, and a
 * Commander wins the battles of levels 1 to 3. Each Device sets the seed, frame rate and window
 * size of one such run.
 */
#include <ostream>
#include <vector>

#include "game/battle/game_manager.h"
#include "game/data/game_data.h"
#include "tests/game_support/game_test.h"
#include "tools/playtest/modes/campaign/battle_glance.h"
#include "tools/playtest/modes/campaign/commander.h"
#include "tools/playtest/modes/tutorial_follower.h"

namespace {

using namespace Playtest;

struct Device {
    std::uint64_t seed;
    int fps;
    Vec2 size;
};

// GoogleTest finds this by argument-dependent lookup, and PrintToStringParamName builds the test's
// name from it. The text must therefore keep to letters, digits and underscores: the second device
// below gives seed2_30fps_720x960.
void PrintTo(const Device& device, std::ostream* out) {
    *out << "seed" << device.seed << "_" << device.fps << "fps_" << device.size.x << "x"
         << device.size.y;
}

constexpr Vec2 phone{540, 960};
constexpr Vec2 tablet{720, 960};
constexpr Vec2 tallPhone{450, 1050};

// 20 seeds, 2 frame rates and 3 sizes make 120 devices.
std::vector<Device> EveryDevice() {
    std::vector<Device> devices;
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        for (const int fps : {30, 60}) {
            for (const Vec2 size : {phone, tablet, tallPhone}) devices.push_back({seed, fps, size});
        }
    }
    return devices;
}

class NewPlayerTest : public GameTest, public testing::WithParamInterface<Device> {
protected:
    /// Fights as the campaign's attentive player does, and takes the next level.
    void WinBattle() {
        const Ref<GameManager> battle = GameManager::Instance();
        Commander commander(finger, PlayStyle::Good);
        while (battle->GetGameState() != GameState::END_BATTLE) {
            ASSERT_EQ(Clock::Scale(), 1);
            commander.Act(BattleGlance::Take());
            finger.Wait(0.5);
        }
        ASSERT_EQ(battle->FailTeamId(), TeamID::ENEMY);
        finger.TapWhenReady("VictoryNext");
        finger.WaitUntil("the next battle", [&] {
            // An advertisement may stand in the way of the next battle, so it is closed whenever
            // it can be.
            if (finger.CanTap("AdClose")) finger.Tap("AdClose");
            return !battle;
        });
    }
};

TEST_P(NewPlayerTest, PlaysThroughAllThreeTutorialsByPressesAlone) {
    settings.seed = GetParam().seed;
    settings.fps = GetParam().fps;
    settings.size = GetParam().size;
    Restart();
    Launch();

    for (int level = 1; level <= 4; ++level) {
        SCOPED_TRACE(testing::Message() << "level " << level);
        if (level == 3) {
            finger.TapWhenReady("Play");
        } else {
            FinishTutorial(finger);
        }
        ASSERT_EQ(GameData::PlayingLevel(), level);
        // A fatal assertion only leaves WinBattle itself, so this check is what stops the test
        // here. Level 4 is not fought.
        if (level < 4) ASSERT_NO_FATAL_FAILURE(WinBattle());
    }

    // The data folder stays the same, so the checks below run in a new engine over the files that
    // the played one left.
    Restart();
    for (const int level : {1, 2, 4}) EXPECT_TRUE(UserData::HasPassTut(level)) << level;
    EXPECT_TRUE(UserData::CanUseHero());
}

INSTANTIATE_TEST_SUITE_P(Some, NewPlayerTest,
                         testing::Values(Device{1, 60, phone}, Device{2, 30, tablet},
                                         Device{3, 30, tallPhone}),
                         testing::PrintToStringParamName());

// Too slow for every run: scripts/soak.sh plays them.
INSTANTIATE_TEST_SUITE_P(DISABLED_Soak, NewPlayerTest, testing::ValuesIn(EveryDevice()),
                         testing::PrintToStringParamName());

}  // namespace
