#pragma once

#include "tools/playtest/modes/album.h"

namespace Playtest {

/// The shop from top to bottom, a purchase and the opening of a chest.
Tour ShopTour();

/// A battle won and one lost, with their reels and the video bonus.
Tour ResultsTour();

/// The notice that tells of a damaged save.
Tour SaveTroubleTour();

}  // namespace Playtest
