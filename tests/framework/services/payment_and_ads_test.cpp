/*
 * Tests buying through the payment facade and the rules an ad client keeps before it calls its
 * network. The payment test follows a purchase from PaymentHelper to the one surviving
 * GamePayment. The ad tests use WorkingClient, which counts loads and shows, and RuntimeHelper,
 * which carries reports from other threads into the next frame.
 */
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <gmock/gmock.h>

#include "engine/base/error.h"
#include "framework/services/ads/offerwall_client.h"
#include "framework/services/ads/runtime_helper.h"
#include "framework/services/payment/payment_helper.h"
#include "tests/support/engine_test.h"

namespace Zentha::Service {
namespace {

using namespace Ads;
using testing::ElementsAre;
using Payment = EngineTest;
using AdClients = EngineTest;

TEST_F(Payment, GoesThroughTheFirstFacadeCreated) {
    SceneObject::Create().Add<PaymentHelper>();
    // With no facade created yet a purchase throws instead of failing quietly.
    EXPECT_THROW(PaymentHelper::Instance()->Purchase("gems", {}), Error);

    const Ref first = SceneObject::Create().Add<GamePayment>();
    const Ref second = SceneObject::Create().Add<GamePayment>();
    host->Step();
    EXPECT_EQ(GamePayment::Instance(), first);
    // The later facade is destroyed by the step, which empties its Ref, while the first remains
    // the instance.
    EXPECT_FALSE(second);

    bool bought = false;
    PaymentHelper::Instance()->Purchase("gems", [&](bool success) { bought = success; });
    EXPECT_TRUE(bought);
}

// A client whose SDK counts as present and whose network calls are only counted. The using
// declarations make the report methods callable from the tests. One load allows one show, so an ad
// is ready while loads exceeds shows.
struct WorkingClient : OfferwallClient {
    using AdClient::OnRewardedAdCompleted;
    using AdClient::OnRewardedAdSkipped;

    void Init(const AdSettings&) override { isInitialized = true; }
    bool IsSdkAvail() const override { return true; }
    void InternalLoadRewardedAd() override { ++loads; }
    bool InternalIsRewardedAdReady() override { return loads > shows; }
    void InternalShowRewardedAd() override { ++shows; }

    int loads = 0;
    int shows = 0;
};

TEST_F(AdClients, ReachTheNetworkOnlyWithItsSdkInitialisedAndInTheRightState) {
    OfferwallClient::CreateClient().ShowRewardedAd();
    OfferwallClient::CreateClient().LoadRewardedAd();
    EXPECT_THAT(log.Texts(LogLevel::Warning), ElementsAre(OfferwallClient::NO_SDK_MESSAGE));

    WorkingClient client;
    EXPECT_FALSE(client.IsRewardedAdReady());
    // Before Init a load is refused with a message and does not reach InternalLoadRewardedAd.
    client.LoadRewardedAd();
    client.Init({});
    client.ShowBannerAd(BannerAdPosition::Top, std::nullopt);
    client.ShowRewardedAd();
    client.LoadRewardedAd();
    // An ad is already loaded, so this call adds nothing and loads stays at 1.
    client.LoadRewardedAd();
    client.ShowRewardedAd();
    EXPECT_EQ(client.loads, 1);
    EXPECT_EQ(client.shows, 1);
    EXPECT_THAT(log.Texts(LogLevel::Info),
                ElementsAre(OfferwallClient::NO_SDK_MESSAGE,
                            "Please initialize the Offerwall client first.",
                            "Cannot show Offerwall banner ad with ad size: null",
                            "Cannot show Offerwall rewarded ad: ad is not loaded."));
}

TEST_F(AdClients, ReportsFromAnyThreadArriveInOrderInTheNextFrame) {
    auto client = std::make_unique<WorkingClient>();
    std::string heard;
    client->RewardedAdCompleted.Add([&] { heard += 'c'; });
    client->RewardedAdSkipped.Add([&] { heard += 's'; });
    // Without RuntimeHelper::Init the report is dropped with a log line; it never turns up in
    // heard later on.
    client->OnRewardedAdCompleted();
    EXPECT_TRUE(log.Contains("Using RunOnMainThread without initializing Helper."));

    RuntimeHelper::Init();
    std::thread([&] {
        client->OnRewardedAdSkipped();
        client->OnRewardedAdCompleted();
        client->OnRewardedAdCompleted();
    }).join();
    // The thread has been joined, so the reports have been made, yet none is delivered before the
    // step.
    EXPECT_EQ(heard, "");
    host->Step();
    EXPECT_EQ(heard, "scc");

    client->OnRewardedAdSkipped();
    // Destroys the client with a report still waiting; the step must not deliver it.
    client.reset();
    host->Step();
    EXPECT_EQ(heard, "scc");
}

}  // namespace
}  // namespace Zentha::Service
