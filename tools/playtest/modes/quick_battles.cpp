/*
 * Takes a battle from the map to its end through the finger. EnterLevel and StartBattle lead into
 * the fight, and FightUntil is the shared loop under the ways of winning, losing and losing the
 * hero, which differ in what they do at each turn and what they wait for.
 */
#include "tools/playtest/modes/quick_battles.h"

#include <fmt/format.h>

#include "engine/base/error.h"
#include "game/battle/game_manager.h"
#include "game/data/game_data.h"
#include "game/scenes/battle/battlefield.h"
#include "game/screens/ui_manager.h"
#include "tools/playtest/driver/finger.h"
#include "tools/playtest/modes/campaign/battle_glance.h"
#include "tools/playtest/modes/campaign/commander.h"

namespace Playtest {
namespace {

constexpr double SecondsPerPress = 0.5;

// Needs a battle's manager to exist, so it may not be called from the menu.
bool IsFighting() { return GameManager::Instance()->GetGameState() == GameState::BATTLE; }

void WaitForControl(Finger& finger, std::string_view name) {
    finger.WaitUntil(name, [&] { return finger.CanTap(name); });
}

}  // namespace

void EnterLevel(Finger& finger, int level) {
    finger.TapWhenReady("OpenMap");
    finger.TapWhenReady(fmt::format("Level{}", level));
    WaitForControl(finger, "Play");
}

void StartBattle(Finger& finger) {
    finger.TapWhenReady("Play");
    if (UIManager::Instance()->CurrentPage()) finger.TapWhenReady("UnlockNotice/Close");
}

void FightUntil(Finger& finger, std::string_view what, const std::function<bool()>& done,
                const std::function<void()>& act) {
    // A second limit, for a battle that does not end by itself: a battleTime of 90 allows 180
    // seconds.
    const double deadline =
        Clock::RealNow() + 2 * GameData::Current().PlayingLevelData().battleTime;
    // `done` is asked before the fight is checked. WinBattle and LoseBattle wait for the fight to
    // stop, which would otherwise be thrown as an error.
    while (!done()) {
        if (!IsFighting() || Clock::RealNow() > deadline) {
            throw Error("The battle's time went by without {}.", what);
        }
        act();
        finger.Wait(SecondsPerPress);
    }
}

void WinBattle(Finger& finger) {
    Commander commander(finger, PlayStyle::Good);
    FightUntil(finger, "an end", std::not_fn(IsFighting),
               [&] { commander.Act(BattleGlance::Take()); });
    WaitForControl(finger, "VictoryNext");
}

void LoseBattle(Finger& finger) {
    FightUntil(finger, "an end", std::not_fn(IsFighting), [] {});
    WaitForControl(finger, "DefeatReplay");
}

void LoseHero(Finger& finger) {
    BattleOrders orders(finger);
    const Vec3 town = Battlefield::PointOf(TeamID::ENEMY, Battlefield::Current().side.heroPoint);
    const auto sendHero = [&] {
        // There may be no hero on the field, and then no order is given and the loop goes on
        // looking for the respawn.
        if (const Hero* hero = BattleGlance::Take().own.hero) orders.SendHero(*hero, town);
    };
    FightUntil(finger, "the hero's fall", [&] { return finger.CanTap("Respawn"); }, sendHero);
}

void WatchVideo(Finger& finger) {
    finger.WaitUntil("the video's end", [] { return ShowsText("reward is ready"); });
    finger.Tap("AdClose");
}

}  // namespace Playtest
