/*
 * Builds a battle that keeps its size, for benchmarks to step through. The constructor goes
 * through the game's own start, alters the level's data before loading the battle scene, then
 * settles the fight. Each army is a list of posts holding handles to units; Step refills the posts
 * of both sides before it runs a frame, and Settle changes their number.
 */
#include "bench/endless_battle.h"

#include "engine/base/error.h"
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
#include "tools/playtest/modes/prepared_save.h"

namespace {

constexpr int Level = 20;
constexpr int SettlingFrames = 3600;
constexpr int SoldierKinds = 8;

void PrepareLevel() {
    UIManager::FillBattleUnits();
    GameData& data = GameData::Current();
    // Both sides fight with the same unit data, so neither is stronger by its upgrades.
    data.battleGameData.enemyUnitDatas = data.battleGameData.playerUnitDatas;
    LevelData& level = data.PlayingLevelData();
    level.battleTime = 1000;
    level.beginPlayerCitizen = level.beginNPCCitizen = 0;
    level.playerHeroId = level.npcHeroId = UnitID::NONE;
}

}  // namespace

EndlessBattle::EndlessBattle(int units) {
    Playtest::SaveProgress(Level);
    InstallGame();
    host.RunUntil([] { return static_cast<bool>(UIManager::Instance()); });
    PrepareLevel();
    Scenes::Load(static_cast<int>(SceneID::BATTLE_SCENE));
    host.Step(2);

    // Reinforce spawns for both teams, so the computer player is paused before the battle starts.
    SceneObject::FindAnywhere<NewNPC>()->Pause();
    GameManager::Instance()->playButtonGO->SetActive(false);
    GameManager::Instance()->StartGame();
    for (const TeamID team : {TeamID::PLAYER, TeamID::ENEMY}) {
        Spawner::Instance()->ControllerOf(team).Attack();
        for (const Ref<Tower>& tower : Spawner::Instance()->TowersOf(team)) {
            // Enough hit points that the towers outlast the benchmark.
            tower->SetHP(1'000'000'000);
        }
    }

    // The pools are stocked for real battles. A spell at twice the size stocks them for this one.
    Settle(2 * units);
    Settle(units);
}

// Casualties of the last frame are replaced first, so each frame starts with full armies.
void EndlessBattle::Step() {
    Reinforce(TeamID::PLAYER);
    Reinforce(TeamID::ENEMY);
    host.Step();
}

/// Units beyond that number are killed.
void EndlessBattle::Settle(int units) {
    for (std::vector<TargetHandle>& army : armies) {
        // For 50 units the constructor first settles 100, or 50 posts a side, then 50: the last 25
        // posts of each side are dropped and their soldiers killed. A post whose unit is already
        // gone is just dropped.
        for (; std::ssize(army) > units / 2; army.pop_back()) {
            if (auto* unit = dynamic_cast<Soldier*>(army.back().Get())) unit->TakeData(unit->HP());
        }
        // New posts start empty and are filled by the first Step below. An odd number of units
        // rounds down.
        army.resize(units / 2);
    }
    for (int frame = 0; frame < SettlingFrames; ++frame) Step();
}

/// Fills each empty post of the army with the kind of soldier that belongs there.
void EndlessBattle::Reinforce(TeamID team) {
    for (int place = 0; TargetHandle & post : At(armies, team)) {
        if (const ITargetable* soldier = post.Get(); !soldier || !soldier->IsAlive()) {
            // Rows of 21, two units apart, starting over after ten rows. Place 22 gives (-18, 0,
            // 6), which the player's side mirrors to (18, 0, -6).
            const Vec3 point((place % 21 - 10) * 2, 0, 4 + place / 21 % 10 * 2);
            // The kind depends only on the place, so a replacement matches the fallen. The index
            // runs from 1 to 8, passing over the first entry of AllUnits.
            post = Spawner::Instance()->Spawn(At(AllUnits, 1 + place % SoldierKinds),
                                              team == TeamID::PLAYER ? -point : point, team);
        }
        ++place;
    }
}
