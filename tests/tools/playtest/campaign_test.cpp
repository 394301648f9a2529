/*
 * Plays the campaign in a chosen style and checks how far it gets. Each test passes its settings
 * to `Play`, which runs one playthrough and returns the campaign result with the printed report
 * and the highest unlocked level, so that a failed expectation can show the report.
 */
#include "tools/playtest/modes/campaign/campaign.h"

#include <sstream>

#include <gmock/gmock.h>

#include "game/data/user_data.h"
#include "tools/playtest/modes/playthrough.h"
#include "tools/playtest/modes/prepared_save.h"

namespace Playtest {
namespace {

using testing::HasSubstr;

struct Played : CampaignResult {
    std::string report;
    int highestLevel = 0;
};

Played Play(const CampaignSettings& settings, void (*prepare)() = nullptr) {
    Playthrough game({}, prepare);
    std::ostringstream out;
    const CampaignResult result = PlayCampaign(game.finger, settings, out);
    // The returned value is built before `game` is destroyed, so the unlocked level is read while
    // the playthrough still exists.
    return {result, out.str(), UserData::MaxUnlockedLevel()};
}

// The sanitize preset leaves the WholeCampaign suite out: it takes minutes there.
TEST(WholeCampaign, GoodPlayWinsEveryLevelWithoutAPurchase) {
    const Played played = Play({});
    EXPECT_TRUE(played.isComplete) << played.report;
    EXPECT_LE(played.battles, 45) << played.report;
    EXPECT_THAT(played.report, HasSubstr("level 20 won"));
}

TEST(WholeCampaign, RushingIsStoppedBeforeLevel10) {
    const Played played = Play({.style = PlayStyle::Rush});
    EXPECT_LT(played.highestLevel, 10) << played.report;
}

TEST(Campaign, ASlowPlayerWinsTheOpeningLevelsAtTheFirstTry) {
    const Played played = Play({.lastLevel = 5, .secondsPerPress = 2});
    // Five battles for five levels leave no room for a lost one, and winning level 5 unlocks level
    // 6.
    EXPECT_EQ(played.battles, 5) << played.report;
    EXPECT_EQ(played.highestLevel, 6);
}

TEST(Campaign, DoingNothingLosesLevel3UntilItIsGivenUp) {
    const Played played = Play({.style = PlayStyle::Idle, .lossLimit = 2}, [] { SaveProgress(3); });
    EXPECT_FALSE(played.isComplete);
    // The pattern has to match the whole report, so exactly two losses are printed and nothing
    // else.
    EXPECT_THAT(played.report, testing::MatchesRegex("(level 3 lost [0-9]+s\n){2}"));
}

TEST(Campaign, TheSameSeedFightsTheSameLateBattle) {
    const auto lateBattle = [] {
        return Play({.lastLevel = 12, .lossLimit = 1, .traces = true}, [] { SaveProgress(12); });
    };
    EXPECT_EQ(lateBattle().report, lateBattle().report);
}

}  // namespace
}  // namespace Playtest
