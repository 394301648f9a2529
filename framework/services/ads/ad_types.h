#pragma once

#include <array>
#include <string>

#include "engine/base/enum_names.h"

namespace Zentha::Service::Ads {

enum class AdNetwork { None, Display, Video, Offerwall };

constexpr auto NamesOf(AdNetwork) {
    return std::to_array<EnumName<AdNetwork>>({{AdNetwork::None, "None"},
                                               {AdNetwork::Display, "Display"},
                                               {AdNetwork::Video, "Video"},
                                               {AdNetwork::Offerwall, "Offerwall"}});
}

enum class AdType { Banner, Interstitial, Rewarded };

enum class BannerAdPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight };

struct BannerAdSize {
    int width = 320;
    int height = 50;
};

struct AdSettings {
    std::string appId;
};

}  // namespace Zentha::Service::Ads
