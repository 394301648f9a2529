/*
 * Drives the game from a prepared late-campaign save: it enters levels, fights battles and returns
 * to the menu. Scene changes are requested through the UI manager, then waited for with the finger
 * and IsIn. Fight expects the battle scene to be present already, so EnterLevel comes first.
 */
#include "bench/veteran.h"

#include "engine/scene/scenes.h"
#include "game/battle/game_manager.h"
#include "game/data/game_constant.h"
#include "game/data/game_data.h"
#include "game/screens/ui_manager.h"
#include "tools/playtest/modes/campaign/battle_glance.h"
#include "tools/playtest/modes/campaign/commander.h"
#include "tools/playtest/modes/prepared_save.h"
#include "tools/playtest/modes/quick_battles.h"

namespace {

void SaveLateCampaign() {
    constexpr int UnitLevel = 6;
    Playtest::SaveProgress(GameConstant::MaxLevel);
    UserData::SetGold(100'000);
    UserData::SetGem(10'000);
    for (const UnitID unit : AllUnits) Playtest::SaveUnit(unit, UnitLevel);
}

}  // namespace

Veteran::Veteran(int fps) : Playthrough({.fps = fps}, SaveLateCampaign) {}

void Veteran::WaitForMenu() {
    finger.WaitUntil("the menu", [] { return IsIn(SceneID::LOBBY_SCENE); });
}

void Veteran::EnterLevel(int level) {
    GameData::SetPlayingLevel(level);
    UIManager::Instance()->OnLoadGamePlayScene();
    finger.WaitUntil("the battle", [] { return IsIn(SceneID::BATTLE_SCENE); });
}

void Veteran::ReturnToMenu() {
    UIManager::Instance()->OnLoadMainMenuScene();
    WaitForMenu();
}

void Veteran::Fight() {
    Playtest::StartBattle(finger);
    Playtest::Commander commander(finger, Playtest::PlayStyle::Good);
    // Decides afresh from a new glance every half second; the loop itself sets no limit on the
    // battle's length.
    while (GameManager::Instance()->GetGameState() != GameState::END_BATTLE) {
        commander.Act(Playtest::BattleGlance::Take());
        finger.Wait(0.5);
    }
    // The battle state ends before this wait, which accepts either outcome's page.
    finger.WaitUntil("the result page", [this] {
        return finger.CanTap("VictoryMenu") || finger.CanTap("DefeatMenu");
    });
}

bool IsIn(SceneID scene) {
    // The instance is tested before IsLoading is called on it.
    return Scenes::CurrentIndex() == static_cast<int>(scene) && UIManager::Instance() &&
           !UIManager::Instance()->IsLoading();
}
