#include <ostream>
#include <string>
#include <vector>

#include "game/battle/game_manager.h"
#include "game/data/game_data.h"
#include "tests/game_support/game_test.h"
#include "tools/playtest/modes/tutorial_follower.h"

namespace {

using namespace Playtest;

struct Device {
    std::uint64_t seed;
    int fps;
    Vec2 size;
};

void PrintTo(const Device& device, std::ostream* out) {
    *out << "seed" << device.seed << "_" << device.fps << "fps_" << device.size.x << "x"
         << device.size.y;
}

constexpr Vec2 phone{540, 960};
constexpr Vec2 tablet{720, 960};
constexpr Vec2 tallPhone{450, 1050};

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
    void TapIfAble(std::string_view control) {
        if (finger.CanTap(control)) finger.Tap(control);
    }

    void Buy(std::string_view house, std::string_view control) {
        finger.TapInWorld(SceneObject::FindNamed(house)->Position() + Axis::Up * 3.0f);
        finger.Wait(0.5);
        TapIfAble(control);
        finger.Wait(0.5);
    }

    /// Fills the mines, ages up behind a guard, attacks with a full army and takes the next level.
    void WinBattle() {
        const Ref<GameManager> battle = GameManager::Instance();
        const UnitPopulation& army = battle->playerPopulation;
        bool attacking = false;
        for (bool melee = true; battle->GetGameState() != GameState::END_BATTLE;) {
            ASSERT_EQ(Clock::Scale(), 1);
            const int age = battle->PlayerAge();
            const int before = army.Total();
            if (battle->playerMiner.Total() < battle->playerMiner.Limit() && before >= 2) {
                Buy("PlayerCentre", "TrainMiner");
            } else if (age < battle->PlayingLevelData().maxAge && before >= 6) {
                Buy("PlayerCentre", "Upgrade");
            } else {
                Buy(melee ? "PlayerBarracks" : "PlayerRange",
                    (melee ? "TrainMelee" : "TrainArcher") + std::to_string(age + 1));
            }
            if (army.Total() > before) melee = !melee;
            if (!attacking && army.Alive() >= 10) {
                finger.TapWhenReady("Stance");
                attacking = true;
            }
        }
        ASSERT_EQ(battle->FailTeamId(), TeamID::ENEMY);
        finger.TapWhenReady("VictoryNext");
        finger.WaitUntil("the next battle", [&] {
            TapIfAble("AdClose");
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
        if (level < 4) ASSERT_NO_FATAL_FAILURE(WinBattle());
    }

    Restart();
    for (const int level : {1, 2, 4}) EXPECT_TRUE(UserData::HasPassTut(level)) << level;
    EXPECT_TRUE(UserData::CanUseHero());
}

INSTANTIATE_TEST_SUITE_P(Some, NewPlayerTest,
                         testing::Values(Device{1, 60, phone}, Device{2, 30, tablet},
                                         Device{3, 30, tallPhone}),
                         testing::PrintToStringParamName());

// Too slow for every run; --gtest_also_run_disabled_tests plays them.
INSTANTIATE_TEST_SUITE_P(DISABLED_All, NewPlayerTest, testing::ValuesIn(EveryDevice()),
                         testing::PrintToStringParamName());

}  // namespace
