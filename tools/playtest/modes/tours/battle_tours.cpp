/*
 * Plays two tours through battles, each from a prepared save. The ages tour repeats one round for
 * each age: reach it, train soldiers, attack for a picture, then fall back. The defeat tour loses
 * the hero, brings him back, loses the battle, replays it and quits. Training, ageing and changes
 * of stance hand FightUntil a condition and an order, so they follow the battle's state and not a
 * fixed time.
 */
#include "tools/playtest/modes/tours/battle_tours.h"

#include <fmt/format.h>

#include "game/battle/game_manager.h"
#include "game/battle/units/hero.h"
#include "game/data/game_constant.h"
#include "tools/playtest/driver/finger.h"
#include "tools/playtest/modes/campaign/battle_glance.h"
#include "tools/playtest/modes/campaign/battle_orders.h"
#include "tools/playtest/modes/prepared_save.h"
#include "tools/playtest/modes/quick_battles.h"

namespace Playtest {
namespace {

/// The first level that allows the last age.
constexpr int AllAgesLevel = 10;
constexpr int RecruitsPerAge = 4;
constexpr double LongestSortie = 7;

// Relies on a kind's IDs being consecutive by age, counted from 0: age 2 with MELEE_1 gives the ID
// two above it.
UnitID OfAge(UnitID first, int age) { return static_cast<UnitID>(static_cast<int>(first) + age); }

void ReachAge(Finger& finger, BattleOrders& orders, int age) {
    const auto isReached = [age] { return GameManager::Instance()->PlayerAge() >= age; };
    FightUntil(finger, "the next age", isReached, [&] { orders.RaiseAge(); });
}

void Recruit(Finger& finger, BattleOrders& orders, int age) {
    const UnitID melee = OfAge(UnitID::MELEE_1, age);
    const UnitID archer = OfAge(UnitID::ARCHER_1, age);
    const auto queued = [=] {
        return BattleOrders::QueueLength(melee) + BattleOrders::QueueLength(archer);
    };
    int ordered = 0;
    // An empty queue is not enough, since it is also empty before the first order. A full army
    // ends the wait too, even with fewer than RecruitsPerAge ordered.
    const auto areTrained = [&] {
        return queued() == 0 && (ordered >= RecruitsPerAge || BattleGlance::Take().own.armyIsFull);
    };
    FightUntil(finger, "new soldiers", areTrained, [&] {
        const int before = queued();
        if (ordered < RecruitsPerAge) orders.Train(ordered < RecruitsPerAge / 2 ? melee : archer);
        // An order counts only if the queue grew, so one that had no effect is tried again. Orders
        // 0 and 1 are melee, 2 and 3 archers.
        if (queued() > before) ++ordered;
    });
}

void TakeStance(Finger& finger, BattleOrders& orders, bool attack) {
    FightUntil(
        finger, "a change of stance", [=] { return BattleGlance::Take().own.attacks == attack; },
        [&] { orders.TakeStance(attack); });
}

/// Turns back at the first kill, so that the battle lasts into the next age.
void ShowSortie(Finger& finger, BattleOrders& orders, Album& album, int age) {
    const GameManager& battle = *GameManager::Instance();
    TakeStance(finger, orders, true);
    // Read once the attack is on, so that earlier kills do not end the sortie at once.
    const int kills = battle.Killed();
    const double end = Clock::Now() + LongestSortie;
    // The time limit is part of the condition, so a sortie without a kill still gets its picture.
    finger.WaitUntil("the clash", [&] { return battle.Killed() > kills || Clock::Now() > end; });
    album.Take(fmt::format("age_{}", age + 1));
    TakeStance(finger, orders, false);
}

void PlayAges(Finger& finger, Album& album) {
    EnterLevel(finger, AllAgesLevel);
    album.Take("lobby", 0.5);
    album.TapAndTake("Play", "unlock_notice", 1.2);
    album.TapAndTake("UnlockNotice/Close", "town_hall");
    BattleOrders orders(finger);
    for (int age = 0; age < GameConstant::MAX_AGE; ++age) {
        ReachAge(finger, orders, age);
        Recruit(finger, orders, age);
        ShowSortie(finger, orders, album, age);
    }
}

void PlayDefeat(Finger& finger, Album& album) {
    EnterLevel(finger, GameConstant::MaxLevel);
    StartBattle(finger);
    LoseHero(finger);
    album.Take("respawn_offer");
    finger.Tap("Respawn");
    WatchVideo(finger);
    finger.Wait(0.5);
    // The hero may be missing, in which case nothing is tapped and the picture is taken all the
    // same. The tap aims at half his height above his position.
    if (const Hero* hero = BattleGlance::Take().own.hero)
        finger.TapInWorld(hero->Position() + Axis::Up * (hero->Height() / 2));
    album.Take("hero", 0.5);

    LoseBattle(finger);
    album.Take("rewards", 6);
    finger.Tap("DefeatReplay");
    StartBattle(finger);
    BattleOrders orders(finger);
    // Waits for at least two in the queue, so that the training picture has a queue to show.
    FightUntil(
        finger, "a queue", [] { return BattleOrders::QueueLength(UnitID::MELEE_1) > 1; },
        [&] { orders.Train(UnitID::MELEE_1); });
    album.Take("training");
    album.TapAndTake("Pause", "pause");
    album.TapAndTake("Quit", "home", 2);
}

}  // namespace

Tour AgesTour() {
    return {"ages", [] { SaveVeteran(AllAgesLevel); }, PlayAges};
}

Tour DefeatTour() {
    return {"defeat", [] { SaveProgress(GameConstant::MaxLevel); }, PlayDefeat};
}

}  // namespace Playtest
