#pragma once

#include "tools/playtest/modes/tours/album.h"

namespace Playtest {

/// The shop from top to bottom, a chest opened, and a purchase cancelled, made and failed.
Tour ShopTour();

/// The last two levels won, with the reels, the video bonus and the closing notice.
Tour VictoryTour();

/// The notice that tells of a damaged save.
Tour SaveTroubleTour();

}  // namespace Playtest
