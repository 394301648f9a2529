/*
 * Takes units from a pool into the battle, strikes them off again when they die, and keeps the
 * tower score. `OnCreate` collects the unit templates that `Spawn` later looks up by id. `Spawn`
 * fits out a unit and enlists it under its side, and `Release` undoes the enlistment. Both file
 * the unit by its `teamID`, which must stay the same in between.
 */
#include "game/battle/spawner.h"

#include "engine/base/error.h"
#include "engine/scene/templates.h"
#include "game/battle/game_manager.h"
#include "game/battle/houses/house.h"
#include "game/battle/pools/pool_containers.h"
#include "game/battle/teams/team_area.h"
#include "game/battle/teams/team_controller.h"
#include "game/battle/units/miner.h"
#include "game/battle/units/tower.h"
#include "game/data/game_constant.h"
#include "game/data/game_data.h"

namespace {

constexpr int MinesPerSide = 2;

}  // namespace

void Spawner::OnCreate() {
    for (const SceneObject* object : Templates::InFolder("GameUnits")) {
        if (auto* unit = object->Find<Soldier>()) units.emplace_back(unit);
    }
    for (Side& side : sides) {
        side.units.reserve(UsualCrowd);
        side.miners.reserve(UsualCrowd);
    }
}

const std::vector<Ref<Soldier>>& Spawner::UnitsOf(TeamID team) const {
    return At(sides, team).units;
}

const std::vector<Ref<Soldier>>& Spawner::MinersOf(TeamID team) const {
    return At(sides, team).miners;
}

const std::vector<Ref<Tower>>& Spawner::TowersOf(TeamID team) const {
    return team == TeamID::PLAYER ? playerTowers : enemyTowers;
}

TeamController& Spawner::ControllerOf(TeamID team) const { return *At(teamControllers, team); }

Soldier& Spawner::TemplateOf(UnitID unitId) const {
    for (const Template<Soldier>& unit : units) {
        if (unit->id == unitId) return *unit;
    }
    throw Error("There is no template for {}", NameOf(unitId));
}

Soldier* Spawner::Spawn(UnitID unitId, Vec3 spawnPos, TeamID teamID, House* referenceHouse) {
    if (unitId == UnitID::NONE) return nullptr;
    // The row is checked, and the template found, before the pool is asked for a unit, so a
    // failure leaves none half made.
    const BaseUpgradeData* row = GameData::Current().battleGameData.GetUnitData(unitId, teamID);
    if (!row) throw Error("{} has no {} in this battle", NameOf(teamID), NameOf(unitId));

    Soldier& unit = SpawnFrom<GameUnitPoolContainer>(TemplateOf(unitId), spawnPos);
    unit.Load(*row);
    unit.SetModel(unitId, teamID);
    unit.SetTeamRelateData(teamID);
    // Enlisting reads the unit's `teamID`, so it follows the team setup. The spawn state comes
    // last, once the unit is listed and alive.
    Enlist(unit, referenceHouse);
    unit.SetIsAlive(true);
    unit.SetIsStayInOpponentField(false);
    unit.ChangeState(unit.UnitSpawnState());
    return &unit;
}

void Spawner::Enlist(Soldier& unit, House* referenceHouse) {
    Side& side = At(sides, unit.teamID);
    side.units.emplace_back(unit);

    auto* miner = dynamic_cast<Miner*>(&unit);
    if (!miner) return;
    // The count is read before this miner is added, so with no losses the miners take mines 0, 1,
    // 0, 1 in turn.
    miner->SetTargetMine(static_cast<int>(side.miners.size()) % MinesPerSide);
    side.miners.emplace_back(miner);
    if (referenceHouse && referenceHouse->id == HouseData::CenterId) {
        miner->SetReferenceHouse(referenceHouse);
    }
}

void Spawner::Release(Soldier& unit) {
    Side& side = At(sides, unit.teamID);
    std::erase(side.units, &unit);
    std::erase(side.miners, &unit);
    // An invader is listed with the side it threatens, hence the opponent's controller.
    ControllerOf(OpponentOf(unit.teamID)).RemoveInvader(unit);

    unit.Population().AddLiving(-GameConstant::GetUnitSpace(unit.id));
    if (!unit.CountsAsMiner()) {
        TeamArea::Instance()->RemoveUnit(unit, unit.teamID, unit.standingGroup);
    }
    if (unit.teamID == TeamID::ENEMY) {
        GameManager& battle = *GameManager::Instance();
        battle.SetKilled(battle.Killed() + 1);
    }
    unit.SetTarget(nullptr);
    unit.SetIsAlive(false);
}

bool Spawner::IsKnockOutTeam(TeamID teamID) const {
    // The side must have at least two towers listed, as the key one is at index 1.
    return !At(TowersOf(teamID), KeyTowerIndex)->IsAlive();
}

void Spawner::OnTowerDestroy(TeamID teamID) {
    // The point goes to the other side: a fallen player tower raises `enemyPoint`.
    ++(teamID == TeamID::PLAYER ? enemyPoint : playerPoint);
}

TeamID Spawner::WhichTeamHaveHeighPoint() const {
    return enemyPoint >= playerPoint ? TeamID::ENEMY : TeamID::PLAYER;
}
