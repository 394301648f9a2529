/*
 * Passes the game's ad requests to the current mediation client and turns the client's reports
 * into log lines, analytics events and the reward event. Requests return no outcome: what became
 * of an ad arrives through `OnReport`, which sorts it by kind. `OnEnable` subscribes to those
 * reports, and `OnStart` checks the integration and then starts the client with the app key.
 */
#include "game/data/services/ad_mediation_manager.h"

#include "engine/base/log.h"
#include "engine/base/text.h"
#include "game/data/services/ad_report_text.h"
#include "game/data/services/analytics_manager.h"
#include "game/data/services/analytics_names.h"

namespace Key = AnalyticsEventKey;
using namespace AnalyticsEventName;

namespace {

AdMediationClient& Client() { return AdMediationClient::Current(); }

void LogEvent(auto... arguments) { AnalyticsManager::Instance()->LogEvent(arguments...); }

}  // namespace

bool AdMediationManager::IsVideoRewardAvailable() const { return Client().HasRewarded(); }

void AdMediationManager::ShowVideoReward(std::string_view placement) {
    // Tested before logging, so that the show event counts only requests that are passed on to the
    // client.
    if (!IsVideoRewardAvailable()) return;
    LogEvent(ads_reward_show, Key::placement, placement);
    Client().PlayRewarded(placement);
}

void AdMediationManager::ShowVideoReward() {
    if (IsVideoRewardAvailable()) Client().PlayRewarded({});
}

bool AdMediationManager::HasInterstitial() const { return Client().HasInterstitial(); }

void AdMediationManager::LoadInterstitialAd() { Client().FetchInterstitial(); }

void AdMediationManager::ShowInterstitialAd() {
    // Read once, so that the logged status and the decision to play cannot disagree.
    const bool isReady = HasInterstitial();
    LogEvent(i_intertitals, Key::status, ToText(isReady));
    if (isReady) Client().PlayInterstitial();
}

void AdMediationManager::OnEnable() {
    // It stays subscribed while disabled, so that a video already playing still pays.
    if (std::exchange(isSubscribed, true)) return;
    // `std::exchange` returns the old flag: the first enable sees false and gets here, later ones
    // see true and leave. A second subscription would handle each report twice and so raise the
    // reward event twice.
    Client().reported.Add(this, &AdMediationManager::OnReport);
}

void AdMediationManager::OnStart() {
    Log::Info("Ads: validating the integration");
    Client().CheckIntegration();
    Log::Info("Ads: version " + Client().Version());
    Log::Info("Ads: initialising");
    Client().Start(appKey);
}

void AdMediationManager::OnAppPause(bool paused) {
    Log::Info("Ads: paused = " + ToText(paused));
    Client().SetPaused(paused);
}

void AdMediationManager::OnReport(const AdReport& report) {
    // Logged before the filter below, so reports from single instances still show up in the log.
    Log::Info("Ads: " + AdReportText(report));
    if (report.stage == AdStage::Impression) Log::Info("Ads: " + report.impressionData);

    // The game asks only the mediator for ads, never one network's instance.
    if (!report.instanceId.empty()) return;
    if (report.kind == AdKind::Rewarded) OnVideoReport(report);
    if (report.kind == AdKind::Interstitial) OnInterstitialReport(report);
}

void AdMediationManager::OnVideoReport(const AdReport& report) {
    switch (report.stage) {
        case AdStage::Rewarded:
            LogEvent(ads_reward_complete, Key::placement, report.placement.name);
            // The reward hangs on this stage and not on `Ended`, which only sends an analytics
            // event.
            return ReceiveRewardVideoEvent.Raise(report.placement);
        case AdStage::Ended: return LogEvent(i_ads_reward_complete, Key::sourceID, Key::SPIN);
        case AdStage::ShowFailed:
            return LogEvent(ads_reward_fail, Key::errormsg, report.error.description);
        case AdStage::Clicked:
            return LogEvent(ads_reward_click, Key::placement, report.placement.name);
        // The remaining stages send no analytics event; `OnReport` has already logged them.
        default: return;
    }
}

void AdMediationManager::OnInterstitialReport(const AdReport& report) {
    switch (report.stage) {
        case AdStage::Loaded: return LogEvent(ad_inter_load);
        case AdStage::LoadFailed: return LogEvent(ad_inter_fail);
        case AdStage::Started: return LogEvent(ad_inter_show);
        case AdStage::Clicked: return LogEvent(ad_inter_click);
        default: return;
    }
}
