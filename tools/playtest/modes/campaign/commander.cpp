#include "tools/playtest/modes/campaign/commander.h"

#include <algorithm>
#include <array>
#include <span>

#include "engine/base/error.h"
#include "game/battle/units/hero.h"
#include "game/data/game_constant.h"
#include "game/data/game_data.h"
#include "game/scenes/battle/battlefield.h"
#include "tools/playtest/modes/campaign/battle_glance.h"

namespace Playtest {
namespace {

constexpr std::array meleeByAge{UnitID::MELEE_1, UnitID::MELEE_2, UnitID::MELEE_3, UnitID::MELEE_4};
constexpr std::array archerByAge{UnitID::ARCHER_1, UnitID::ARCHER_2, UnitID::ARCHER_3,
                                 UnitID::ARCHER_4};

// Own strength over the computer's.
constexpr float oddsToAttack = 1.6f;
constexpr float oddsToAttackWhenFull = 0.9f;
constexpr float oddsToRetreat = 0.7f;
constexpr float oddsToInvest = 0.6f;

constexpr int smallestRaid = 6;
constexpr int longestQueue = 3;
constexpr int guardsPerCatapult = 5;

/// The turns left to everything else after the hero has had its own.
constexpr int heroPatience = 10;

// In seconds.
constexpr int stancePatience = 6;
constexpr int lastChance = 50;      ///< What is left when a draw must be broken at any odds.
constexpr int investmentPays = 80;  ///< With less left, a miner or an age comes too late.

bool HasOdds(const BattleGlance& battle, float odds) {
    return battle.own.strength >= battle.foe.strength * odds;
}

bool WantsToAttack(const BattleGlance& battle) {
    const SideGlance& own = battle.own;
    if (battle.secondsLeft < lastChance && own.housesRazed <= battle.foe.housesRazed) return true;
    if (own.attacks) return own.soldiers >= smallestRaid / 2 && HasOdds(battle, oddsToRetreat);
    if (own.soldiers < smallestRaid) return false;
    return HasOdds(battle, own.armyIsFull ? oddsToAttackWhenFull : oddsToAttack);
}

/// Whether gold can go to miners and ages rather than to soldiers.
bool CanInvest(const BattleGlance& battle) {
    if (battle.secondsLeft < investmentPays) return false;
    if (battle.own.armyIsFull) return true;
    const bool isPressed = battle.foe.strengthAbroad > battle.own.strength * oddsToInvest;
    return !isPressed && HasOdds(battle, oddsToInvest);
}

/// The open grade that gives most for its gold and its room, at the levels that the player has.
UnitID BestOf(const std::array<UnitID, GameConstant::MAX_AGE>& grades, int age) {
    return std::ranges::max(std::span(grades).first(age + 1), {}, [](UnitID unit) {
        const BattleGameData& rows = GameData::Current().battleGameData;
        const auto& row = rows.GetUnitData(unit, TeamID::PLAYER)->As<SoldierUpgradeData>();
        return static_cast<float>(row.hp * row.damage) / row.attackSpeed /
               static_cast<float>(row.price * row.space);
    });
}

/// A catapult's worth is in its blast, which pays against a crowd and behind a guard.
bool WantsCatapult(const BattleGlance& battle) {
    const SideGlance& own = battle.own;
    return At(archerByAge, own.age) == UnitID::ARCHER_4 && battle.foe.soldiers >= smallestRaid &&
           (own.catapults + 1) * guardsPerCatapult <= own.soldiers &&
           BattleOrders::QueueLength(UnitID::ARCHER_4) == 0;
}

/// Behind the soldiers, who take the blows; at home when it is badly hurt.
Vec3 HeroPost(const SideGlance& own) {
    const bool isHurt = own.hero->HP() * 4 < own.hero->MaxHp();
    if (isHurt || own.soldiers == 0) {
        return Battlefield::PointOf(TeamID::PLAYER, Battlefield::Current().side.heroPoint);
    }
    return own.centre - Vec3(0, 0, own.attacks ? 0 : 3);
}

}  // namespace

void Commander::Act(const BattleGlance& battle) {
    if (style == PlayStyle::Good) {
        if (!ChooseStance(battle) && !LeadHero(battle)) Spend(battle);
    } else if (style == PlayStyle::Rush) {
        if (!orders.TakeStance(true)) orders.Train(UnitID::MELEE_1);
    }
}

bool Commander::ChooseStance(const BattleGlance& battle) {
    if (battle.secondsSpent < stanceHeldUntil) return false;
    if (!orders.TakeStance(WantsToAttack(battle))) return false;
    stanceHeldUntil = battle.secondsSpent + stancePatience;
    return true;
}

bool Commander::LeadHero(const BattleGlance& battle) {
    const Hero* hero = battle.own.hero;
    if (!hero || --turnsBeforeHero > 0) return false;
    const Vec3 post = HeroPost(battle.own);
    if (glm::distance(hero->Destination(), post) < hero->ViewRange() / 2) return false;

    const bool wasSelected = BattleOrders::IsSelected(*hero);
    if (!orders.SendHero(*hero, post)) return false;
    if (wasSelected || !BattleOrders::IsSelected(*hero)) turnsBeforeHero = heroPatience;
    return true;
}

bool Commander::Spend(const BattleGlance& battle) {
    const SideGlance& own = battle.own;
    if (CanInvest(battle) && !BattleOrders::IsRaisingAge()) {
        // Either may press nothing for now, which saves the gold up for it.
        const bool hallIsIdle = BattleOrders::QueueLength(UnitID::MINER) == 0;
        if (!own.minersAreFull && hallIsIdle) return orders.Train(UnitID::MINER);
        if (own.minersAreFull && own.age < battle.maxAge) return orders.RaiseAge();
    }
    return Recruit(battle);
}

bool Commander::Recruit(const BattleGlance& battle) {
    const SideGlance& own = battle.own;
    const UnitID melee = BestOf(meleeByAge, own.age);
    const UnitID archer = WantsCatapult(battle) ? UnitID::ARCHER_4 : BestOf(archerByAge, own.age);
    const int meleeQueue = BattleOrders::QueueLength(melee);
    const int archerQueue = BattleOrders::QueueLength(archer);
    if (std::min(meleeQueue, archerQueue) >= longestQueue) return false;

    // As many shields as bows, but a second order in the open house saves a tap.
    const int archers = own.soldiers - own.meleeSoldiers;
    const int meleeLead = own.meleeSoldiers + meleeQueue - archers - archerQueue;
    const bool needsShields = meleeLead < (BattleOrders::IsHouseOpen(archer) ? 0 : 2);
    const bool trainsMelee =
        archerQueue >= longestQueue || (needsShields && meleeQueue < longestQueue);
    return orders.Train(trainsMelee ? melee : archer);
}

}  // namespace Playtest
