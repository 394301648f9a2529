#pragma once

#include <string>

#include "engine/base/math.h"
#include "game/data/identifiers.h"

class Hero;

namespace Playtest {

/// What one look at the field tells of a side.
struct SideGlance {
    int gold = 0;
    int age = 0;
    int miners = 0;
    int housesRazed = 0;  ///< Of the other side.
    bool attacks = false;
    bool armyIsFull = false;
    bool minersAreFull = false;

    /// Of its soldiers, without the hero.
    int soldiers = 0;
    int meleeSoldiers = 0;
    int catapults = 0;
    Vec3 centre{0};

    /// Of its soldiers and hero. Two sides of equal strength fight to a standstill.
    float strength = 0;

    /// The part of that strength which has reached the river or crossed it.
    float strengthAbroad = 0;

    Hero* hero = nullptr;  ///< Null unless it lives.
};

/// The running battle as the player sees it. It holds for the present frame only.
struct BattleGlance {
    static BattleGlance Take();

    /// One line, for someone tuning a level.
    std::string Describe() const;

    SideGlance own;
    SideGlance foe;
    int secondsSpent = 0;
    int secondsLeft = 0;
    int maxAge = 0;
};

}  // namespace Playtest
