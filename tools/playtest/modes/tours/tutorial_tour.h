#pragma once

#include "tools/playtest/modes/tours/album.h"

namespace Playtest {

/// A few steps each of the tutorials of levels 1, 2 and 4.
Tour FirstTutorialTour();
Tour AgeTutorialTour();
Tour HeroTutorialTour();

}  // namespace Playtest
