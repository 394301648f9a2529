#include "framework/services/ads/ad_client.h"

#include "engine/base/log.h"
#include "engine/base/text.h"
#include "framework/services/ads/runtime_helper.h"

namespace Zentha::Service::Ads {

void AdClient::ShowBannerAd(BannerAdPosition position, std::optional<BannerAdSize> size) {
    if (!CheckSdk()) return;
    if (!size) return Log::Info(Format("Cannot show {0} banner ad with ad size: null", Network()));
    if (CheckInitialize(true)) InternalShowBannerAd(position, *size);
}

void AdClient::HideBannerAd() {
    if (CheckInitialize(true)) InternalHideBannerAd();
}

void AdClient::DestroyBannerAd() {
    if (CheckInitialize(true)) InternalDestroyBannerAd();
}

void AdClient::LoadInterstitialAd() {
    if (CheckSdk() && CheckInitialize(true) && !IsInterstitialAdReady()) {
        InternalLoadInterstitialAd();
    }
}

bool AdClient::IsInterstitialAdReady() {
    return CheckInitialize(false) && InternalIsInterstitialAdReady();
}

void AdClient::ShowInterstitialAd() {
    if (!CheckSdk() || !CheckInitialize(true)) return;
    if (CheckLoaded(IsInterstitialAdReady(), "interstitial")) InternalShowInterstitialAd();
}

void AdClient::LoadRewardedAd() {
    if (CheckSdk() && CheckInitialize(true) && !IsRewardedAdReady()) InternalLoadRewardedAd();
}

bool AdClient::IsRewardedAdReady() { return CheckInitialize(false) && InternalIsRewardedAdReady(); }

void AdClient::ShowRewardedAd() {
    if (!CheckSdk() || !CheckInitialize(true)) return;
    if (CheckLoaded(IsRewardedAdReady(), "rewarded")) InternalShowRewardedAd();
}

bool AdClient::CheckInitialize(bool logMessage) const {
    if (Network() == AdNetwork::None) return false;
    if (IsInitialized()) return true;
    if (logMessage) Log::Info(Format("Please initialize the {0} client first.", Network()));
    return false;
}

bool AdClient::CheckSdk() const {
    if (IsSdkAvail()) return true;
    Log::Info(NoSdkMessage());
    return false;
}

bool AdClient::CheckLoaded(bool isReady, std::string_view format) const {
    if (!isReady) Log::Info(Format("Cannot show {0} {1} ad: ad is not loaded.", Network(), format));
    return isReady;
}

void AdClient::Post(AdEvent& event) {
    RuntimeHelper::RunOnMainThread([this, &event, alive = std::weak_ptr(life)] {
        if (!alive.expired()) event.Raise(*this);
    });
}

}  // namespace Zentha::Service::Ads
