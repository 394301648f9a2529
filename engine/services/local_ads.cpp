/*
 * Plays placeholder ads on a ServiceSheet and turns each step of the show into an AdReport. The
 * public calls only queue reports; Poll raises them once a frame, after it has moved the countdown
 * on and closed a finished sheet. One sheet serves both kinds of ad, so neither is available while
 * it is open. Close does not reset the sheet reference: availability returns because the reference
 * tests false once its object is destroyed.
 */
#include "engine/services/local_ads.h"

#include <cmath>
#include <utility>

#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/scene/clock.h"

inline namespace engine {
namespace {

constexpr int NotReadyCode = 1;

}  // namespace

std::unique_ptr<AdMediationClient> AdMediationClient::MakeLocal() {
    return std::make_unique<LocalAds>();
}

void LocalAds::CheckIntegration() { Log::Info("Ads are local placeholders; no network is used."); }

void LocalAds::Start(std::string_view /*appKey*/) {
    // A repeated Start leaves here, so availability is reported once.
    if (std::exchange(started, true)) return;
    reports.push_back({AdKind::Rewarded, AdStage::AvailabilityChanged, {}, {}, true});
}

void LocalAds::PlayRewarded(std::string_view placementName) {
    if (!HasRewarded()) {
        return ReportError(AdKind::Rewarded, AdStage::ShowFailed, "No video is ready");
    }
    Open(AdKind::Rewarded, placementName.empty() ? "default" : placementName);
}

void LocalAds::FetchInterstitial() {
    if (!started) {
        return ReportError(AdKind::Interstitial, AdStage::LoadFailed, "Ads have not been started");
    }
    interstitialLoaded = true;
    reports.push_back({AdKind::Interstitial, AdStage::Loaded});
}

void LocalAds::PlayInterstitial() {
    if (!HasInterstitial()) {
        return ReportError(AdKind::Interstitial, AdStage::ShowFailed, "No interstitial is ready");
    }
    interstitialLoaded = false;
    Open(AdKind::Interstitial, {});
}

void LocalAds::Poll() {
    // Counting down before the check for closing lets an interstitial close in the very frame its
    // time runs out. A pause stops the countdown, but an answer still closes the sheet.
    if (sheet && !paused && secondsLeft > 0) CountDown();
    const bool runOut = kind == AdKind::Interstitial && secondsLeft <= 0;
    if (sheet && (sheet->IsAnswered() || runOut)) Close();
    // The queue is emptied before the first report is raised, so a handler that plays another ad
    // adds to a fresh list, which goes out a frame later.
    for (const AdReport& report : std::exchange(reports, {})) reported.Raise(report);
}

void LocalAds::Open(AdKind adKind, std::string_view placementName) {
    const bool rewarded = adKind == AdKind::Rewarded;
    kind = adKind;
    placement = rewarded ? AdPlacement{std::string(placementName), "reward", 1} : AdPlacement{};
    secondsLeft = rewarded ? RewardedSeconds : InterstitialSeconds;
    sheet = &ServiceSheet::Open(
        {.name = "AdSheet",
         .banner = "AD PLACEHOLDER",
         .title = rewarded ? "A video would play here" : "An ad would show here",
         .figure = ToFixedText(secondsLeft),
         .note = rewarded ? "Wait for the countdown\nto earn your reward."
                          : "The game goes on\nin a moment.",
         .decline = {CloseButton, rewarded ? "Skip reward" : "Close"}});
    Report(AdStage::Opened);
    Report(AdStage::Started);
}

void LocalAds::CountDown() {
    const float shown = std::ceil(secondsLeft);
    secondsLeft -= Clock::RealDelta();
    if (secondsLeft > 0) {
        // The figure changes only with the whole second: from 2.01 to 1.99 the rounded value drops
        // from 3 to 2, while from 2.9 to 2.8 it stays 3.
        if (std::ceil(secondsLeft) != shown) sheet->SetFigure(ToFixedText(std::ceil(secondsLeft)));
    } else if (kind == AdKind::Rewarded) {
        sheet->ShowFinished("Done!", "Your reward is ready.", "Collect");
        Report(AdStage::Ended);
    }
}

void LocalAds::Close() {
    sheet->Close();
    // The countdown decides the reward, not the button: closing with 0.4 seconds left reports
    // Closed alone.
    if (kind == AdKind::Rewarded && secondsLeft <= 0) Report(AdStage::Rewarded);
    Report(AdStage::Closed);
}

void LocalAds::Report(AdStage stage) { reports.push_back({kind, stage, placement}); }

void LocalAds::ReportError(AdKind adKind, AdStage stage, std::string description) {
    reports.push_back({adKind, stage, {}, {NotReadyCode, std::move(description)}});
}

}  // namespace engine
