#pragma once

#include "game/data/identifiers.h"

class Soldier;

/// That unit's template, in the folder "GameUnits". The unit models must have been defined.
Soldier& UnitTemplate(UnitID id);
