#pragma once

#include <functional>
#include <string_view>

#include "engine/base/log.h"
#include "engine/scene/engine_local.h"
#include "framework/services/ads/ad_client.h"

namespace Zentha::Service::Ads {

/// The client of an offerwall and video network, built without that network's SDK. It never
/// initialises, shows nothing, raises no event and calls no callback.
class OfferwallClient : public AdClient {
public:
    using Response = std::function<void(bool)>;

    static constexpr std::string_view NO_SDK_MESSAGE =
        "The Offerwall SDK is missing. Please import its plug-in.";
    static constexpr std::string_view BANNER_UNSUPPORTED_MESSAGE =
        "Offerwall does not support the banner format.";

    /// The one client, made on the first call.
    static OfferwallClient& CreateClient() { return EngineLocal<OfferwallClient>(); }

    void Init(const AdSettings& /*settings*/) override {}

    AdNetwork Network() const override { return AdNetwork::Offerwall; }
    bool IsBannerAdSupported() const override { return false; }
    bool IsInterstitialAdSupported() const override { return true; }
    bool IsRewardedAdSupported() const override { return true; }
    bool IsSdkAvail() const override { return false; }
    bool IsValid(AdType /*type*/) const override { return false; }

    void LoadRewardedAd() override {
        if (!IsSdkAvail()) return Log::Warning(NoSdkMessage());
        AdClient::LoadRewardedAd();
    }

    bool IsOfferwallReady() const { return false; }
    void LoadOfferwall() {}
    void ShowOfferWall() {}
    void AwardCurrency(int /*amount*/, const Response& /*onResponse*/) {}
    void UpdateCurrencyBallance(const Response& /*onResponse*/) {}
    void SpendCurrencyBallance(int /*amount*/, const Response& /*onResponse*/) {}

    int currentBallance = 0;

protected:
    std::string_view NoSdkMessage() const override { return NO_SDK_MESSAGE; }

    void InternalShowBannerAd(BannerAdPosition, BannerAdSize) override { RefuseBanner(); }
    void InternalHideBannerAd() override { RefuseBanner(); }
    void InternalDestroyBannerAd() override { RefuseBanner(); }
    void InternalLoadInterstitialAd() override {}
    bool InternalIsInterstitialAdReady() override { return false; }
    void InternalShowInterstitialAd() override {}
    void InternalLoadRewardedAd() override {}
    bool InternalIsRewardedAdReady() override { return false; }
    void InternalShowRewardedAd() override {}

private:
    static void RefuseBanner() { Log::Warning(BANNER_UNSUPPORTED_MESSAGE); }
};

}  // namespace Zentha::Service::Ads
