#pragma once

#include <vector>

#include "tools/playtest/modes/tours/album.h"

namespace Playtest {

/// Between them they pass every screen of the game, and a battle in each age.
std::vector<Tour> AllTours();

}  // namespace Playtest
