#pragma once

#include "game/data/identifiers.h"

class HouseControls;

/// A team's three houses with their towers. Their buttons come with the overlay.
HouseControls& AddHouses(TeamID team);
