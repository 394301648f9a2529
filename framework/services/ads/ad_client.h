#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "engine/base/event.h"
#include "framework/services/ads/ad_types.h"

namespace Zentha::Service::Ads {

/// One ad network. The game's own ads do not go through these clients.
class IAdClient {
public:
    using AdEvent = Event<IAdClient&>;

    virtual ~IAdClient() = default;

    virtual AdNetwork Network() const = 0;
    virtual bool IsBannerAdSupported() const = 0;
    virtual bool IsInterstitialAdSupported() const = 0;
    virtual bool IsRewardedAdSupported() const = 0;
    virtual bool IsSdkAvail() const = 0;
    virtual bool IsInitialized() const = 0;
    virtual bool IsValid(AdType type) const = 0;

    virtual void ShowBannerAd(BannerAdPosition position, std::optional<BannerAdSize> size) = 0;
    virtual void HideBannerAd() = 0;
    virtual void DestroyBannerAd() = 0;

    virtual void LoadInterstitialAd() = 0;
    virtual bool IsInterstitialAdReady() = 0;
    virtual void ShowInterstitialAd() = 0;

    virtual void LoadRewardedAd() = 0;
    virtual bool IsRewardedAdReady() = 0;
    virtual void ShowRewardedAd() = 0;

    // Listened to and raised on the main thread.
    AdEvent InterstitialAdCompleted;
    AdEvent RewardedAdSkipped;
    AdEvent RewardedAdCompleted;
};

/// The steps that all networks share: a network's own step runs only if its SDK is there, the
/// client is initialised and the ad is in the right state. Each refusal is logged.
class AdClient : public IAdClient {
public:
    AdClient() = default;
    AdClient(const AdClient&) = delete;

    virtual void Init(const AdSettings& settings) = 0;
    bool IsInitialized() const override { return isInitialized; }

    void ShowBannerAd(BannerAdPosition position, std::optional<BannerAdSize> size) override;
    void HideBannerAd() override;
    void DestroyBannerAd() override;

    void LoadInterstitialAd() override;
    bool IsInterstitialAdReady() override;
    void ShowInterstitialAd() override;

    void LoadRewardedAd() override;
    bool IsRewardedAdReady() override;
    void ShowRewardedAd() override;

protected:
    virtual std::string_view NoSdkMessage() const = 0;

    virtual void InternalShowBannerAd(BannerAdPosition position, BannerAdSize size) = 0;
    virtual void InternalHideBannerAd() = 0;
    virtual void InternalDestroyBannerAd() = 0;
    virtual void InternalLoadInterstitialAd() = 0;
    virtual bool InternalIsInterstitialAdReady() = 0;
    virtual void InternalShowInterstitialAd() = 0;
    virtual void InternalLoadRewardedAd() = 0;
    virtual bool InternalIsRewardedAdReady() = 0;
    virtual void InternalShowRewardedAd() = 0;

    // Safe on any thread: each has `RuntimeHelper` raise its event.
    virtual void OnInterstitialAdCompleted() { Post(InterstitialAdCompleted); }
    virtual void OnRewardedAdSkipped() { Post(RewardedAdSkipped); }
    virtual void OnRewardedAdCompleted() { Post(RewardedAdCompleted); }

    /// Whether the client may be used.
    virtual bool CheckInitialize(bool logMessage) const;

    /// For `Init` to set once the network is ready.
    bool isInitialized = false;

private:
    bool CheckSdk() const;
    bool CheckLoaded(bool isReady, std::string_view format) const;
    void Post(AdEvent& event);

    /// Lets a queued report see that the client has gone.
    std::shared_ptr<bool> life = std::make_shared<bool>();
};

}  // namespace Zentha::Service::Ads
