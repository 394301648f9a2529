/*
 * Puts the real game straight into a battle and gives tests shortcuts to spawn, kill and finish.
 * The constructor saves progress, waits for the menu and calls Enter, which prepares the level's
 * record, loads the scene and starts the fight if the setup asks for it. Replay goes through Enter
 * again with the same setup. The record must be ready before the scene loads.
 */
#include "tests/game_support/test_battle.h"

#include <array>
#include <utility>

#include <gtest/gtest.h>

#include "engine/base/error.h"
#include "engine/navigation/walkable_mesh.h"
#include "engine/scene/scenes.h"
#include "game/battle/computer/hero_ai.h"
#include "game/battle/computer/new_npc.h"
#include "game/battle/houses/house_controls.h"
#include "game/battle/timers/battle_timer_ui.h"
#include "game/data/game_data.h"
#include "game/scenes/game.h"
#include "game/screens/ui_manager.h"
#include "tools/playtest/modes/prepared_save.h"

namespace {

// Both sides end with the same list, one level 1 entry for each of AllUnits. The player's list is
// cleared first, as the loop only appends.
void EmptyTheField(LevelData& level) {
    level.beginPlayerCitizen = level.beginNPCCitizen = 0;
    level.playerHeroId = level.npcHeroId = UnitID::NONE;

    GameData& data = GameData::Current();
    data.battleGameData.playerUnitDatas.clear();
    for (const UnitID unit : AllUnits) {
        data.battleGameData.playerUnitDatas.push_back(data.talentTreeData.GetUpgradeData(unit, 1));
    }
    data.battleGameData.enemyUnitDatas = data.battleGameData.playerUnitDatas;
}

}  // namespace

// The host reads the setup before it is moved from, which holds because the class declares host
// ahead of setup.
TestBattle::TestBattle(BattleSetup battleSetup)
    : host({.seed = battleSetup.seed, .size = battleSetup.size, .fps = battleSetup.fps}),
      setup(std::move(battleSetup)) {
    Playtest::SaveProgress(setup.level);
    InstallGame();
    if (!host.RunUntil([] { return static_cast<bool>(UIManager::Instance()); })) {
        throw Error("The game did not reach its menu");
    }
    Enter();
}

TestBattle::~TestBattle() {
    EXPECT_EQ(Log::FailureCount(), failuresBefore)
        << testing::PrintToString(log.Texts(LogLevel::Failure));
}

void TestBattle::Enter() {
    UIManager::FillBattleUnits();
    LevelData& level = GameData::Current().PlayingLevelData();
    if (setup.sandbox) EmptyTheField(level);
    // The edit follows the emptying, so a test can put a single miner or hero back into a sandbox.
    if (setup.edit) setup.edit(level);

    Scenes::Load(static_cast<int>(SceneID::BATTLE_SCENE));
    // The lookups below need the objects of the battle scene, so it gets two frames first.
    Step(2);
    if (setup.sandbox) {
        SceneObject::FindAnywhere<NewNPC>()->Pause();
        HeroAI::Instance()->SetEnabled(false);
    }
    if (!setup.start) return;
    // StartGame is called directly here, without a press, so the button is hidden by hand.
    Manager().playButtonGO->SetActive(false);
    Manager().StartGame();
}

void TestBattle::Replay() {
    if (const auto manager = GameManager::Instance()) manager->CleanRoom();
    Enter();
}

const std::vector<Ref<Soldier>>& TestBattle::Units(TeamID team) const {
    return Spawner::Instance()->UnitsOf(team);
}

Tower& TestBattle::TowerOf(TeamID team, int houseId) const {
    return *At(Spawner::Instance()->TowersOf(team), houseId);
}

Soldier& TestBattle::SpawnUnit(UnitID unit, TeamID team, Vec2 point) {
    return *Spawner::Instance()->Spawn(unit, Lifted(point), team,
                                       &Manager().HousesOf(team).CenterHouse());
}

Soldier& TestBattle::SpawnDummy(TeamID team, Vec2 point) {
    Soldier& dummy = Spawn(UnitID::MELEE_1, team, point);
    dummy.SetHP(100'000);
    dummy.ChangeState(dummy.WinState());
    return dummy;
}

void TestBattle::RazeUnitHouses(TeamID team, int count) {
    // The unit houses have the ids 0 and 2: a count of 1 razes house 0, and a count of 2 razes
    // both.
    constexpr std::array UnitHouses{0, 2};
    for (int i = 0; i < count; ++i) Kill(TowerOf(team, At(UnitHouses, i)));
}

void TestBattle::RunOutTheClock() {
    BattleTimerUI& timer = *Manager().battleTimer;
    timer.StopProcess();
    // The timer is stopped, shortened to 0.1 and started again, and the run of 0.2 then takes it
    // past its end.
    timer.SetTotalTime(0.1f);
    timer.StartProcess();
    Run(0.2);
}

std::optional<TeamID> TestBattle::Winner() const {
    if (Manager().GetGameState() != GameState::END_BATTLE) return std::nullopt;
    // The manager names the side that lost, so the winner is its opponent.
    return OpponentOf(Manager().FailTeamId());
}
