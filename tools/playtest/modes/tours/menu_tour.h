#pragma once

#include "tools/playtest/modes/tours/album.h"

namespace Playtest {

/// The home, units and heroes pages, their dialogs and the world map, some way into the campaign.
Tour MenuTour();

}  // namespace Playtest
