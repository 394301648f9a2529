#pragma once

#include <string>

#include "tools/playtest/modes/campaign/play_style.h"

namespace Playtest {

class Finger;

/// In the menu, spends the saved gold and cards on the units that the style fields and takes the
/// best hero. It buys nothing in the shop, watches no video, and ends on the home page.
void SpendRewards(Finger& finger, PlayStyle style);

/// The saved gold and the unlocked units' levels, in one line.
std::string DescribeArmy();

}  // namespace Playtest
