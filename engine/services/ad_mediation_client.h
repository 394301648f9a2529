#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/base/event.h"
#include "engine/services/service_client.h"

inline namespace engine {

enum class AdKind { Rewarded, Interstitial, Banner, Offerwall };

/// What has happened to an ad.
enum class AdStage {
    AvailabilityChanged,
    Loaded,
    LoadFailed,
    Opened,
    Started,  ///< A video began to play, or an interstitial came on screen.
    ShowFailed,
    Clicked,
    LeftApp,
    Ended,
    Rewarded,  ///< A video earned its reward, or an offerwall its credits.
    RewardFailed,
    Closed,
    Impression,
};

struct AdPlacement {
    std::string name;
    std::string rewardName;
    int rewardAmount = 0;
};

struct AdError {
    int code = 0;
    std::string description;
};

/// One piece of news from the ad client. Fields that its stage has no use for stay empty.
struct AdReport {
    AdKind kind = AdKind::Rewarded;
    AdStage stage = AdStage::Opened;
    AdPlacement placement;
    AdError error;
    bool available = false;
    /// Set only for an ad that was asked of one network's instance rather than of the mediator.
    std::string instanceId;
    int credits = 0;
    int totalCredits = 0;
    std::string impressionData;
};

/// Shows rewarded videos and interstitials.
class AdMediationClient : public ServiceClient<AdMediationClient> {
public:
    static std::unique_ptr<AdMediationClient> MakeLocal();

    /// Logs whether the client has what it needs.
    virtual void CheckIntegration() = 0;
    virtual std::string Version() const = 0;

    /// No ad is ready before this.
    virtual void Start(std::string_view appKey) = 0;
    virtual void SetPaused(bool paused) = 0;

    virtual bool HasRewarded() const = 0;
    /// An empty placement is the default one.
    virtual void PlayRewarded(std::string_view placement) = 0;

    virtual void FetchInterstitial() = 0;
    virtual bool HasInterstitial() const = 0;
    virtual void PlayInterstitial() = 0;

    /// Raised on the main thread, at the start of a frame.
    Event<const AdReport&> reported;
};

}  // namespace engine
