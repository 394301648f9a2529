/*
 * Runs the purchase, advertising and analytics managers against the engine's local store and local
 * ads, a few frames at a time. A test usually starts the managers, attaches a listener, presses
 * named buttons of the local dialogs through Press, and then compares gold, reward counts, log
 * lines or analytics records. Gold changes only through the listener that OpenShop attaches, so a
 * test decides when purchases can be credited by choosing when to call it. It needs the purchase
 * manager to exist already, hence StartManagers first.
 */
#include <gmock/gmock.h>

#include <deque>
#include <filesystem>

#include "engine/services/local_ads.h"
#include "engine/services/local_store.h"
#include "engine/ui/button.h"
#include "game/data/services/ad_mediation_manager.h"
#include "game/data/services/analytics_manager.h"
#include "game/data/services/iap_manager.h"
#include "game/data/user_data.h"
#include "tests/game_support/game_test.h"

using testing::Contains;
using testing::ElementsAre;

namespace {

/// The managers alone, without the screens that would listen to them.
class Services : public GameTest {
protected:
    void StartManagers() {
        SceneObject::Create().Add<AnalyticsManager>().SetEnabled(false);
        SceneObject::Create().Add<IAPManager>();
        SceneObject::Create().Add<AdMediationManager>("0123abcd");
        // The store connects during these frames; until then the purchase manager refuses to buy
        // and knows no prices.
        host->Step(5);
    }

    /// Credits a pack with as much gold as its number.
    static void OpenShop() {
        // The number is the pack's own, not the suffix of its product id: gold_1 arrives as 1, but
        // crystal_3 arrives as 8.
        IAPManager::Instance()->BuySuccessEvent.Add([](int pack) { UserData().AddGold(pack); });
    }

    static void Press(std::string_view name) {
        Ref(SceneObject::FindNamed(name))->Get<Button>().clicked.Raise();
    }

    // The frame between the request and the answer lets the store's sheet appear, because Press
    // has to find the button by name in the scene.
    void Buy(std::string_view product, std::string_view answer = LocalStore::BuyButton) {
        IAPManager::Instance()->BuyProductID(product);
        host->Step();
        Press(answer);
    }
};

TEST_F(Services, APurchaseIsCreditedOnceInWhicheverFrameTheGameIsKilled) {
    StartManagers();
    OpenShop();
    Buy("crystal_3");

    // What the disk holds between two frames is what a kill would leave.
    std::deque<TemporaryFolder> leftovers;
    // Four copies, one after each frame that follows the confirmation, catch the save both before
    // and after the credit. The deque adds folders without moving those it already holds.
    for (int frame = 0; frame < 4; ++frame) {
        host->Step();
        std::filesystem::copy(dataFolder.Path(), leftovers.emplace_back().Path());
    }

    int cutOff = 0;
    // Every copy is launched twice. The first launch must finish a credit that was cut off, and
    // the second must not repeat it, so 8 gold is expected both times.
    for (const TemporaryFolder& leftover : leftovers) {
        settings.dataFolder = leftover.Path();
        for (int launch = 0; launch < 2; ++launch) {
            Restart();
            // The managers are not running yet, so zero gold here means that this copy was taken
            // before the credit.
            cutOff += UserData::Gold() == 0;
            StartManagers();
            OpenShop();
            host->Step(5);
            EXPECT_EQ(UserData::Gold(), 8);
        }
    }
    // Without at least one copy from before the credit, the loop would never have exercised
    // recovery.
    EXPECT_GT(cutOff, 0);
    // The host still uses the last copied folder, and the folders vanish at the end of this body,
    // so it must go first.
    host.reset();
}

TEST_F(Services, PurchasesWaitUntilSomethingListens) {
    StartManagers();
    // Both packs are paid for while nobody listens. They must be kept, not lost, and arrive
    // together later as 1 + 2 = 3 gold.
    for (const char* product : {"gold_1", "gold_2"}) {
        Buy(product);
        host->Run(1);
    }
    EXPECT_EQ(UserData::Gold(), 0);
    OpenShop();
    host->Run(1);
    EXPECT_EQ(UserData::Gold(), 3);
}

TEST_F(Services, AFailedPurchaseIsAnnouncedButACancelIsNot) {
    StartManagers();
    std::vector<int> failed;
    IAPManager::Instance()->BuyFailEvent.Add([&](int pack) { failed.push_back(pack); });
    Buy("gold_1", LocalStore::CancelButton);
    host->Step(3);
    // Raised on the client directly, as no button is involved. Only pack 4 may be in the list,
    // which shows that cancelling gold_1 announced nothing.
    StoreClient::Current().purchaseFailed.Raise("gold_4", StoreFailure::NotConnected);
    EXPECT_THAT(failed, ElementsAre(4));
}

TEST_F(Services, OnlyAPacksExactIdIsCredited) {
    StartManagers();
    OpenShop();
    // GOLD_1 differs from the product gold_1 only in case, so the match has to be case-sensitive.
    for (const char* id : {"CHEST_1", "GOLD_1"}) StoreClient::Current().purchased.Raise({99, id});
    EXPECT_EQ(UserData::Gold(), 0);
    EXPECT_TRUE(log.Contains("Unrecognized product: 'GOLD_1'"));
}

TEST_F(Services, NothingIsSoldBeforeTheStoreConnectsAndNothingRestoredOnThisPlatform) {
    auto& store = SceneObject::Create().Add<IAPManager>();
    EXPECT_EQ(store.GetProducePriceFromStore("gold_1"), "");
    // No frame has passed since the manager was added, so both calls are refused. They must not be
    // kept for later either: no sheet may be open once the store has connected.
    store.BuyProductID("gold_1");
    store.RestorePurchases();
    host->Step(5);
    EXPECT_NE(store.GetProducePriceFromStore("gold_1"), "");
    store.BuyProductID("CHEST_2");
    store.RestorePurchases();

    EXPECT_FALSE(SceneObject::FindNamed("StoreSheet"));
    for (const char* line :
         {"BuyProductID FAIL. Not initialized.", "RestorePurchases FAIL. Not initialized.",
          "BuyProductID: FAIL. Not purchasing product",
          "RestorePurchases FAIL. Not supported on this platform."}) {
        EXPECT_TRUE(log.Contains(line)) << line;
    }
}

TEST_F(Services, AVideoPaysOnceAlsoAfterTheManagerIsEnabledAgain) {
    StartManagers();
    const Ref<AdMediationManager> ads = AdMediationManager::Instance();
    // Switching the manager off and on would pay twice if it subscribed to the ads a second time
    // without letting go of the first subscription.
    ads->SetEnabled(false);
    ads->SetEnabled(true);
    int rewards = 0;
    ads->ReceiveRewardVideoEvent.Add([&] { ++rewards; });

    ads->ShowVideoReward("chest_rewarded");
    // Asked for while the first video is showing, so it must leave no trace: one show record, and
    // a completion for chest_rewarded only.
    ads->ShowVideoReward("victory_rewarded");
    // Half a second past the rewarded length, so that closing the video comes after the reward is
    // earned.
    host->Run(LocalAds::RewardedSeconds + 0.5);
    Press(LocalAds::CloseButton);
    host->Step(3);

    EXPECT_EQ(rewards, 1);
    EXPECT_THAT(AnalyticsRecords(),
                AllOf(Contains(testing::StartsWith("ads_reward_show")).Times(1),
                      Contains("ads_reward_complete placement=chest_rewarded").Times(1),
                      Contains("i_ads_reward_complete sourceID=spin").Times(1)));
}

TEST_F(Services, AnInterstitialShowsOnlyOnceLoaded) {
    StartManagers();
    // Nothing is loaded yet, so this call only records status=False. The same call succeeds after
    // the load and three frames.
    AdMediationManager::Instance()->ShowInterstitialAd();
    AdMediationManager::Instance()->LoadInterstitialAd();
    host->Step(3);
    AdMediationManager::Instance()->ShowInterstitialAd();
    host->Step(3);
    EXPECT_THAT(AnalyticsRecords(), ElementsAre("i_intertitals status=False", "ad_inter_load",
                                                "i_intertitals status=True", "ad_inter_show"));
}

}  // namespace
