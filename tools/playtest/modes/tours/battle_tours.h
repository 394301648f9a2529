#pragma once

#include "tools/playtest/modes/tours/album.h"

namespace Playtest {

/// The lobby, the unlock notice, and a skirmish in each of the four ages.
Tour AgesTour();

/// A hero lost and brought back, the battle lost and begun again, then paused and quit.
Tour DefeatTour();

}  // namespace Playtest
