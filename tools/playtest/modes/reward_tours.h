#pragma once

#include "tools/playtest/modes/album.h"

namespace Playtest {

/// The shop from top to bottom, a purchase and the opening of a chest.
Tour ShopTour();

}  // namespace Playtest
