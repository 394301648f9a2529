#include "tools/playtest/modes/quick_battles.h"

#include "game/battle/game_manager.h"
#include "game/data/user_data.h"
#include "tools/playtest/driver/finger.h"
#include "tools/playtest/modes/prepared_save.h"

namespace Playtest {
namespace {

constexpr int ClubLevel = 25;
constexpr int LongestBattleSeconds = 600;

bool IsFighting() { return GameManager::Instance()->GetGameState() == GameState::BATTLE; }

void WaitForControl(Finger& finger, std::string_view name, double limit) {
    finger.WaitUntil(name, [&] { return finger.CanTap(name); }, limit);
}

}  // namespace

void SaveStrongClubs() {
    SaveProgress(3);
    for (int level = 1; level < ClubLevel; ++level) UserData::UpgradeUnit(UnitID::MELEE_1);
}

void WinWithClubs(Finger& finger) {
    finger.TapWhenReady("Play");
    finger.Wait(1);
    finger.TapInWorld(Ref(SceneObject::FindNamed("PlayerBarracks"))->Position() + 3.0f * Axis::Up);
    finger.TapWhenReady("Stance");
    for (int second = 0; second < LongestBattleSeconds && IsFighting(); ++second) {
        if (finger.CanTap("TrainMelee1")) finger.Tap("TrainMelee1");
        finger.Wait(1);
    }
    WaitForControl(finger, "VictoryNext", 10);
}

void LoseByWaiting(Finger& finger) {
    finger.TapWhenReady("Play");
    WaitForControl(finger, "DefeatReplay", LongestBattleSeconds);
}

}  // namespace Playtest
