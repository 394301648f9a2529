/*
 * Drives the local ads client through its on-screen sheet and compares the stages it reports. The
 * fixture starts the client and steps once before it listens, so reports from starting up stay out
 * of the list. Each test then plays an ad, lets time pass, taps where needed and checks the
 * sequence, including what the ad does to the game's clock and input.
 */
#include "engine/services/local_ads.h"

#include <gmock/gmock.h>

#include "engine/scene/scenes.h"
#include "engine/ui/build.h"
#include "tests/engine/services/sheet_test.h"

namespace {

using testing::ElementsAre;
using enum AdStage;

class LocalAdsTest : public SheetTest {
protected:
    LocalAdsTest() {
        ads.Start("0123abcd");
        host->Step();
        ads.reported.Add([this](const AdReport& report) {
            stages.push_back(report.stage);
            placement = report.placement.name;
        });
    }

    AdMediationClient& ads = AdMediationClient::Current();
    std::vector<AdStage> stages;
    std::string placement;
};

TEST_F(LocalAdsTest, AVideoWatchedToItsEndEarnsOneReward) {
    ads.PlayRewarded("chest");
    EXPECT_FALSE(ads.HasRewarded());
    host->Run(LocalAds::RewardedSeconds + 1);
    Tap(LocalAds::CloseButton);
    host->Run(1);
    EXPECT_THAT(stages, ElementsAre(Opened, Started, Ended, Rewarded, Closed));
    EXPECT_EQ(placement, "chest");
    EXPECT_TRUE(ads.HasRewarded());
}

TEST_F(LocalAdsTest, ClosingEarlyEarnsNothingAndTimeInTheBackgroundDoesNotCount) {
    ads.PlayRewarded("chest");
    ads.SetPaused(true);
    // The paused time equals a full video. If it counted, the tap below would come after the end
    // and earn the reward.
    host->Run(LocalAds::RewardedSeconds);
    ads.SetPaused(false);
    host->Run(LocalAds::RewardedSeconds - 0.5);
    Tap(LocalAds::CloseButton);
    host->Run(1);
    EXPECT_THAT(stages, ElementsAre(Opened, Started, Closed));
}

TEST_F(LocalAdsTest, AnInterstitialHoldsTheGameStillAcrossASceneLoadThenClosesItself) {
    // Nothing has been fetched yet, so this gives ShowFailed; the same call after the fetch opens
    // the ad.
    ads.PlayInterstitial();
    ads.FetchInterstitial();
    ads.PlayInterstitial();
    const double shownAt = Clock::Now();
    // The new scene sets its own time scale while the ad holds the clock. That scale must not
    // release the game early, yet has to apply once the ad closes.
    Scenes::Load(Scenes::Register("Next", [] { Clock::SetScale(2); }));
    host->Run(LocalAds::InterstitialSeconds - 0.5);
    EXPECT_EQ(Clock::Now(), shownAt);

    host->Run(1);
    EXPECT_THAT(stages, ElementsAre(ShowFailed, Loaded, Opened, Started, Closed));
    EXPECT_FLOAT_EQ(Clock::Delta(), 2 * Clock::RealDelta());
    EXPECT_FALSE(ads.HasInterstitial());
}

TEST_F(LocalAdsTest, TheSheetKeepsPressesFromTheGame) {
    int clicks = 0;
    // Tap presses an object's position, so the pivot is centred to put that position in the middle
    // of the button.
    const RectPlacement corner = Place::Against(Anchor::TopLeft, {0, 0}, {200, 200});
    AddButton(CreateCanvas("Game", 1000), "Pause", corner.WithPivot(Anchor::Centre))
        .clicked.Add([&clicks] { ++clicks; });
    Tap("Pause");
    ads.PlayRewarded({});
    // The button is still there, but the ad's sheet lies over it and takes the press, so the count
    // stays at 1.
    Tap("Pause");
    EXPECT_EQ(clicks, 1);
}

}  // namespace
