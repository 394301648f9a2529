#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "engine/base/log.h"
#include "engine/host/headless_host.h"
#include "game/battle/game_manager.h"
#include "game/battle/spawner.h"
#include "game/battle/units/soldier.h"
#include "game/battle/units/tower.h"
#include "game/data/records/level_data.h"

struct BattleSetup {
    int level = 5;
    std::uint64_t seed = 1;
    int fps = 60;
    Vec2 size{540, 960};

    /// An empty field: no starting miners or heroes, the computer's timeline and its hero's
    /// autopilot at rest, and all twelve units at level 1 open to both sides.
    bool sandbox = true;

    /// False leaves the battle in the lobby.
    bool start = true;

    /// Changes the level's record before the scene is built.
    std::function<void(LevelData&)> edit;
};

/// The real game in an engine of its own, taken straight into a battle. The test fails if the frame
/// loop catches a failure meanwhile.
class TestBattle {
public:
    explicit TestBattle(BattleSetup setup = {});
    ~TestBattle();

    /// Leaves any battle, as the screens do, and enters the same level again.
    void Replay();

    GameManager& Manager() const { return *GameManager::Instance(); }
    const std::vector<Ref<Soldier>>& Units(TeamID team) const;
    TeamController& Team(TeamID team) const { return Spawner::Instance()->ControllerOf(team); }
    Tower& TowerOf(TeamID team, int houseId) const;

    /// At a point given as x and z. A miner gets its side's centre house for a home.
    template <class Kind = Soldier>
    Kind& Spawn(UnitID unit, TeamID team, Vec2 point) {
        return dynamic_cast<Kind&>(SpawnUnit(unit, team, point));
    }

    /// A soldier with a great many hit points that stands still and never strikes back.
    Soldier& SpawnDummy(TeamID team, Vec2 point);

    static void Kill(IHealth& victim) { victim.TakeData(victim.HP()); }

    /// Brings down that many of the side's two unit houses.
    void RazeUnitHouses(TeamID team, int count);

    void Step(int frames = 1) { host.Step(frames); }
    void Run(double seconds) { host.Run(seconds); }
    bool RunUntil(const std::function<bool()>& condition, double limitSeconds = 30) {
        return host.RunUntil(condition, limitSeconds);
    }

    /// Ends the battle on time without playing the seconds in between.
    void RunOutTheClock();

    /// None until the battle has ended.
    std::optional<TeamID> Winner() const;

    LogCapture log;
    HeadlessHost host;

private:
    void Enter();
    Soldier& SpawnUnit(UnitID unit, TeamID team, Vec2 point);

    BattleSetup setup;
    int failuresBefore = Log::FailureCount();
};
