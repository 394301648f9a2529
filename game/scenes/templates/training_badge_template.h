#pragma once

class HouseTrainningUI;

/// The round badge on a busy house of the player's: an icon, a ring that runs down, and a count.
HouseTrainningUI& TrainingBadgeTemplate();
