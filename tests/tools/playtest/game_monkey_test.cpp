/*
 * Lets a random player loose on the whole game. One test repeats varied runs until the merged
 * tally holds every event on its list; another plants known faults and expects each to be reported
 * by the right message. Both rely on `PlayGameAtRandom` throwing an `Error` when it finds
 * something amiss.
 */
#include "tools/playtest/modes/faults/game_monkey.h"

#include <array>
#include <functional>
#include <string>

#include <gmock/gmock.h>

#include "engine/base/error.h"
#include "game/battle/game_manager.h"
#include "game/battle/wallets.h"
#include "game/data/game_data.h"
#include "game/screens/shop/chest_stock.h"
#include "tools/playtest/modes/faults/guide.h"
#include "tools/playtest/modes/playthrough.h"
#include "tools/playtest/modes/prepared_save.h"

namespace {

using namespace Playtest;

/// Run after run differs in its seed, its save, its window and its frame rate.
void AddRun(int run, double minutes, Tally& tally) {
    // The lists have 7, 5 and 4 entries, which share no common factor, so a combination returns
    // only after 140 runs. Run 8, for example, takes level 7, 144 frames a second, the 540x960
    // window and seed 9.
    constexpr std::array levels{1, 7, 20, 4, 2, 10, 15};
    constexpr std::array rates{30, 60, 20, 144, 11};
    const std::array sizes{Vec2(540, 960), Vec2(450, 1050), Vec2(768, 1024), Vec2(1280, 720)};
    const HeadlessSettings settings{.seed = static_cast<std::uint64_t>(run) + 1,
                                    .size = sizes[run % sizes.size()],
                                    .fps = rates[run % rates.size()]};
    SCOPED_TRACE(testing::Message() << "run " << run);
    Playthrough game(settings, [&] { SaveSeasonedPlayer(levels[run % levels.size()]); });
    Tally seen;
    // A throw fails the test and leaves this function at once, so a broken run adds nothing to the
    // tally.
    ASSERT_NO_THROW(seen = PlayGameAtRandom(game.finger, {minutes * 60, settings.seed}));
    for (const auto& [name, count] : seen) tally[name] += count;
}

TEST(GameMonkey, ReachesTheWholeGameAndBreaksNothing) {
    Tally tally;
    const auto missing = [&tally] {
        std::string names;
        for (const char* name : {"tutorial passed", "page Victory", "page Defeat", "level cleared",
                                 "prize", "page WorldMap over a battle", "page Settings",
                                 "pack credited", "chest opened", "unit raised", "hero raised"}) {
            if (!tally.contains(name)) names += std::string(name) + "; ";
        }
        return names;
    };
    // Stops as soon as nothing is missing, and after 12 runs of ten minutes at the latest.
    for (int run = 0; run < 12 && !missing().empty(); ++run) AddRun(run, 10, tally);
    EXPECT_EQ(missing(), "");
}

TEST(DISABLED_SoakMonkey, PlaysForTenHours) {
    Tally tally;
    for (int run = 0; run < 30; ++run) AddRun(run, 20, tally);
}

/// Every control still answers, but no battle can end.
void FreezeBattles() {
    Engine::Current().During(Phase::Draw, [] {
        const Ref<GameManager> battle = GameManager::Instance();
        // Repeated in the Draw phase, so a scale that the game sets back is brought to zero again.
        if (battle && battle->TimeResult() > 5) Clock::SetScale(0);
    });
}

TEST(GameMonkey, ReportsEveryKindOfFault) {
    struct Case {
        Stage stage;
        std::function<void()> fault;
        const char* report;
    };
    const auto player = []() -> UserData& { return GameData::Current().userData; };
    const auto padPrizes = [&] {
        // Gems that change along with gold have no source of their own, which upsets the balance
        // once a result pays out.
        player().OnChangeGoldEvent.Add([](int) { UserData::SetGem(999); });
    };
    for (const Case& fault : std::initializer_list<Case>{
             {Stage::Menu, [] { Log::Failure("Somewhere", "Broken."); }, "caught a failure"},
             {Stage::Menu, [] { Log::Error("Amiss"); }, "logged \"Amiss\""},
             {Stage::Menu, [] { UserData::SetGem(-1); }, "currency is negative"},
             {Stage::Menu, [&] { player().AddGold(-1); }, "do not balance"},
             {Stage::Menu, [] { UserData::UpgradeUnit(UnitID::MINER); }, "do not balance"},
             {Stage::Menu, [] { ChestStock::Add(IAPItemID::CHEST_3); }, "do not balance"},
             {Stage::Result, padPrizes, "do not balance"},
             {Stage::Battle, [] { BattleWallet::Of(TeamID::PLAYER).SetGold(-999); }, "battle gold"},
             {Stage::Battle, Clock::Hold, "dead end"},
             {Stage::Battle, FreezeBattles, "dead end"},
         }) {
        const LogCapture quiet;
        Playthrough game({.fps = 20}, [] { SaveSeasonedPlayer(7); });
        int framesToGo = 40;
        const auto plant = [&] {
            // Only calls made at the fault's stage count down. The fortieth plants the fault, and
            // the counter then drops below zero, so it is planted once.
            if (CurrentStage() == fault.stage && --framesToGo == 0) fault.fault();
        };
        try {
            PlayGameAtRandom(game.finger, {3600, 1, plant});
            // Reached only if the whole 3600 seconds pass without an `Error`.
            ADD_FAILURE() << "Nothing was reported for: " << fault.report;
        } catch (const Error& report) {
            EXPECT_THAT(report.what(), testing::HasSubstr(fault.report));
        }
    }
}

}  // namespace
