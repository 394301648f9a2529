#pragma once

#include "engine/ui/build.h"

class House;
class HouseControls;
class InforHouseUI;

/// The tray's panel for one of the player's houses, with that house's buttons. It starts hidden.
InforHouseUI& AddHousePanel(Under tray, House& house);

/// The computer's orders go through the same buttons, which nobody sees.
void AddUnseenControls(HouseControls& team);
