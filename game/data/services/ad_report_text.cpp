/*
 * Builds one log line from a report: the kind of ad, what happened to it, then the placement and
 * the instance if they are named. For example, a rewarded video that fails to show with code 5 and
 * description "no fill" at placement "shop" gives "rewarded video failed to show (5: no fill) at
 * shop".
 */
#include "game/data/services/ad_report_text.h"

#include <string_view>

#include <fmt/format.h>

namespace {

std::string_view KindText(AdKind kind) {
    switch (kind) {
        case AdKind::Rewarded: return "rewarded video";
        case AdKind::Interstitial: return "interstitial";
        case AdKind::Banner: return "banner";
        case AdKind::Offerwall: return "offerwall";
    }
    // A kind without a case above ends here. Leaving out `default` lets compilers warn about an
    // enumerator that the switch does not handle.
    return "ad";
}

std::string RewardText(const AdReport& report) {
    // An offerwall's reward is read from the report's own credit fields, any other kind's from its
    // placement.
    if (report.kind == AdKind::Offerwall) {
        return fmt::format("credited {} of {}", report.credits, report.totalCredits);
    }
    return fmt::format("rewarded {} {}", report.placement.rewardAmount,
                       report.placement.rewardName);
}

std::string StageText(const AdReport& report) {
    // Shared by the three failure stages, which differ only in the verb. It holds `error` by
    // reference, which is fine because it is called only before this function returns.
    const auto failed = [&error = report.error](std::string_view step) {
        return fmt::format("failed to {} ({}: {})", step, error.code, error.description);
    };
    switch (report.stage) {
        case AdStage::AvailabilityChanged: return report.available ? "available" : "unavailable";
        case AdStage::Loaded: return "loaded";
        case AdStage::LoadFailed: return failed("load");
        case AdStage::Opened: return "opened";
        case AdStage::Started: return "started";
        case AdStage::ShowFailed: return failed("show");
        case AdStage::Clicked: return "clicked";
        case AdStage::LeftApp: return "left the app";
        case AdStage::Ended: return "ended";
        case AdStage::Rewarded: return RewardText(report);
        case AdStage::RewardFailed: return failed("credit");
        case AdStage::Closed: return "closed";
        case AdStage::Impression: return "made an impression";
    }
    return "changed";
}

}  // namespace

std::string AdReportText(const AdReport& report) {
    std::string text = fmt::format("{} {}", KindText(report.kind), StageText(report));
    if (!report.placement.name.empty()) text += " at " + report.placement.name;
    if (!report.instanceId.empty()) text += " on instance " + report.instanceId;
    return text;
}
