#include <array>
#include <cstdint>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/base/error.h"
#include "engine/host/headless_host.h"
#include "engine/scene/scenes.h"
#include "game/battle/computer/new_npc.h"
#include "game/battle/game_manager.h"
#include "game/battle/spawner.h"
#include "game/battle/teams/team_controller.h"
#include "game/battle/units/soldier.h"
#include "game/battle/units/tower.h"
#include "game/data/game_data.h"
#include "game/scenes/game.h"
#include "game/screens/ui_manager.h"
#include "tests/support/allocation_count.h"
#include "tools/playtest/modes/prepared_save.h"

namespace {

constexpr int Level = 20;
constexpr int SettlingFrames = 3600;
constexpr int Frames = 1200;
constexpr int SoldierKinds = 8;

/// Two equal armies of all eight kinds in attack stance. Each casualty is replaced at once, so
/// that the frames include spawning and dying and the number of units holds.
class EndlessBattle {
public:
    EndlessBattle() {
        Playtest::SaveProgress(Level);
        InstallGame();
        host.RunUntil([] { return static_cast<bool>(UIManager::Instance()); });
        PrepareLevel();
        Scenes::Load(static_cast<int>(SceneID::BATTLE_SCENE));
        host.Step(2);

        SceneObject::FindAnywhere<NewNPC>()->Pause();
        GameManager::Instance()->StartGame();
        for (const TeamID team : {TeamID::PLAYER, TeamID::ENEMY}) {
            Spawner::Instance()->ControllerOf(team).Attack();
            for (const Ref<Tower>& tower : Spawner::Instance()->TowersOf(team)) {
                tower->SetHP(1'000'000'000);
            }
        }
    }

    /// Units beyond that number are killed.
    void SetSize(int units) {
        for (std::vector<TargetHandle>& army : armies) {
            for (; std::ssize(army) > units / 2; army.pop_back()) {
                if (auto* unit = dynamic_cast<Soldier*>(army.back().Get()))
                    unit->TakeData(unit->HP());
            }
            army.resize(units / 2);
        }
    }

    void Step() {
        Reinforce(TeamID::PLAYER);
        Reinforce(TeamID::ENEMY);
        host.Step();
    }

private:
    static void PrepareLevel() {
        UIManager::FillBattleUnits();
        GameData& data = GameData::Current();
        data.battleGameData.enemyUnitDatas = data.battleGameData.playerUnitDatas;
        LevelData& level = data.PlayingLevelData();
        level.battleTime = 1000;
        level.beginPlayerCitizen = level.beginNPCCitizen = 0;
        level.playerHeroId = level.npcHeroId = UnitID::NONE;
    }

    /// Fills each empty post of the army with the kind of soldier that belongs there.
    void Reinforce(TeamID team) {
        for (int place = 0; TargetHandle & post : At(armies, team)) {
            if (const ITargetable* soldier = post.Get(); !soldier || !soldier->IsAlive()) {
                const Vec3 point((place % 21 - 10) * 2, 0, 4 + place / 21 % 10 * 2);
                post = Spawner::Instance()->Spawn(At(AllUnits, 1 + place % SoldierKinds),
                                                  team == TeamID::PLAYER ? -point : point, team);
            }
            ++place;
        }
    }

    HeadlessHost host;
    std::array<std::vector<TargetHandle>, 2> armies;
};

/// A whole frame of the battle scene, overlay included, without drawing.
void BattleFrame(benchmark::State& state) {
    const auto units = static_cast<int>(state.range(0));
    EndlessBattle battle;

    // The pools are stocked for real battles. A spell at twice the size stocks them for this one.
    for (const int size : {2 * units, units}) {
        battle.SetSize(size);
        for (int frame = 0; frame < SettlingFrames; ++frame) battle.Step();
    }

    const std::int64_t allocationsBefore = AllocationCount();
    const int killedBefore = GameManager::Instance()->Killed();
    for ([[maybe_unused]] const auto iteration : state) battle.Step();

    const auto allocated = static_cast<double>(AllocationCount() - allocationsBefore);
    state.counters["allocs"] = {allocated, benchmark::Counter::kAvgIterations};
    state.counters["kills"] = GameManager::Instance()->Killed() - killedBefore;
}
BENCHMARK(BattleFrame)
    ->Arg(50)
    ->Arg(100)
    ->Arg(200)
    ->Arg(400)
    ->Iterations(Frames)
    ->Unit(benchmark::kMillisecond);

}  // namespace
