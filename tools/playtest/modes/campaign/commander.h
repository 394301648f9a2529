#pragma once

#include "tools/playtest/modes/campaign/battle_orders.h"
#include "tools/playtest/modes/campaign/play_style.h"

namespace Playtest {

struct BattleGlance;

/// Fights one battle in one style. It knows nothing of the level but what it sees on the field.
class Commander {
public:
    Commander(Finger& finger, PlayStyle style) : orders(finger), style(style) {}

    /// Makes the one press that matters most just now, if any does.
    void Act(const BattleGlance& battle);

private:
    bool ChooseStance(const BattleGlance& battle);
    bool LeadHero(const BattleGlance& battle);
    bool Spend(const BattleGlance& battle);
    bool Recruit(const BattleGlance& battle);

    BattleOrders orders;
    PlayStyle style;
    int stanceHeldUntil = 0;
    int turnsBeforeHero = 0;
};

}  // namespace Playtest
