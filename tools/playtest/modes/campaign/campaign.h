#pragma once

#include <ostream>

#include "game/data/game_constant.h"
#include "tools/playtest/modes/campaign/play_style.h"

namespace Playtest {

class Finger;

struct CampaignSettings {
    PlayStyle style = PlayStyle::Good;
    int lastLevel = GameConstant::MaxLevel;
    int lossLimit = 10;            ///< On one level, before giving up.
    double secondsPerPress = 0.5;  ///< In battle.
    bool traces = false;           ///< Also prints the units' levels and the course of each battle.
};

struct CampaignResult {
    int battles = 0;
    int level = 0;  ///< The last one played.
    bool isComplete = false;
};

/// Plays a game that has just been launched, from its highest level on, until the last level is won
/// or one is given up. Prints a line for each battle. Throws Error when the game stops answering.
CampaignResult PlayCampaign(Finger& finger, const CampaignSettings& settings, std::ostream& out);

}  // namespace Playtest
