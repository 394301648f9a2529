#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "engine/base/event.h"
#include "engine/services/ad_mediation_client.h"
#include "framework/core/singletons/persistent_component_singleton.h"

/// The game's gateway to rewarded videos and interstitials. It reports them to analytics.
class AdMediationManager : public PersistentComponentSingleton<AdMediationManager> {
public:
    explicit AdMediationManager(std::string appKey) : appKey(std::move(appKey)) {}

    /// A video has earned its reward. Every listener hears, whichever placement it was shown for.
    Event<const AdPlacement&> ReceiveRewardVideoEvent;

    bool IsVideoRewardAvailable() const;

    /// Both do nothing unless a video is ready. Only the first reports to analytics.
    void ShowVideoReward(std::string_view placement);
    void ShowVideoReward();

    bool HasInterstitial() const;
    void LoadInterstitialAd();

    /// Reports whether one was ready, and shows it if so.
    void ShowInterstitialAd();

private:
    void OnEnable() override;
    void OnStart() override;
    void OnAppPause(bool paused) override;

    void OnReport(const AdReport& report);
    void OnVideoReport(const AdReport& report);
    void OnInterstitialReport(const AdReport& report);

    std::string appKey;
    bool isSubscribed = false;
};
