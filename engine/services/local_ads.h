#pragma once

#include <string>
#include <vector>

#include "engine/base/ref.h"
#include "engine/services/ad_mediation_client.h"
#include "engine/services/service_sheet.h"

inline namespace engine {

/// Shows a sheet marked as a placeholder where an ad would play. A video earns its reward when it
/// is closed after its countdown; an interstitial closes itself.
class LocalAds final : public AdMediationClient {
public:
    /// The name of the sheet's one button.
    static constexpr std::string_view CloseButton = "AdClose";

    static constexpr float RewardedSeconds = 3;
    static constexpr float InterstitialSeconds = 2;

    void CheckIntegration() override;
    std::string Version() const override { return "local placeholder"; }
    void Start(std::string_view appKey) override;
    void SetPaused(bool value) override { paused = value; }

    bool HasRewarded() const override { return started && !sheet; }
    void PlayRewarded(std::string_view placementName) override;

    void FetchInterstitial() override;
    bool HasInterstitial() const override { return interstitialLoaded && !sheet; }
    void PlayInterstitial() override;

private:
    void Poll() override;
    void Open(AdKind adKind, std::string_view placementName);
    void CountDown();
    void Close();
    void Report(AdStage stage);
    void ReportError(AdKind adKind, AdStage stage, std::string description);

    bool started = false;
    bool paused = false;
    bool interstitialLoaded = false;
    std::vector<AdReport> reports;

    // The ad on screen.
    Ref<ServiceSheet> sheet;
    AdKind kind = AdKind::Rewarded;
    AdPlacement placement;
    float secondsLeft = 0;
};

}  // namespace engine
