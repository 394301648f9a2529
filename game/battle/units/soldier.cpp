/*
 * Carries a unit from its stats to its return to the pool, and gives its states the means to seek,
 * move and fight. Load and SetModel must both come before SetTeamRelateData, which reads the hit
 * points, speed and model they set and enters the unit in the battle. From then on OnFrame runs
 * the current state, which calls back into the methods here. A deadly blow leads through DieState,
 * BeginDie and EndDie to the pool, where OnDisable clears what the next life must not inherit.
 */
#include "game/battle/units/soldier.h"

#include <vector>

#include "engine/base/error.h"
#include "engine/base/recycling.h"
#include "engine/motion/animator.h"
#include "engine/navigation/agent.h"
#include "engine/physics/collider.h"
#include "engine/render/model_renderer.h"
#include "framework/ui/audio/audio_manager.h"
#include "game/battle/battle_layers.h"
#include "game/battle/combat/base_attack.h"
#include "game/battle/combat/eye.h"
#include "game/battle/combat/unit_extensions.h"
#include "game/battle/game_manager.h"
#include "game/battle/houses/house_controls.h"
#include "game/battle/pools/pool_containers.h"
#include "game/battle/spawner.h"
#include "game/battle/states/switch_state.h"
#include "game/battle/teams/team_area.h"
#include "game/battle/teams/team_controller.h"
#include "game/battle/units/health_bar.h"
#include "game/battle/units/tower.h"
#include "game/data/game_constant.h"
#include "game/data/game_data.h"
#include "game/data/tables/upgrade_data.h"

namespace {

/// How far ahead of itself a marching unit aims while it is in its own half.
constexpr float MarchStride = 40;

// The two sides march in opposite directions along one axis.
Vec3 TowardsOpponent(TeamID team) {
    return team == TeamID::PLAYER ? Axis::Forward : -Axis::Forward;
}

}  // namespace

// Entering and leaving the battle.

void Soldier::LoadCommonStats(const BaseUpgradeData& row) {
    id = row.unitId;
    standingGroup = row.standingGroup;
    originBodySize = row.bodySize;
    SetBodySize(row.bodySize);
    // The maximum is not set here; SetTeamRelateData copies it from these hit points.
    SetHP(row.hp);
    moveSpeed = row.moveSpeed;
    findTargetType = row.findTargetType;
}

void Soldier::Load(const BaseUpgradeData& unitData) {
    const auto& row = unitData.As<SoldierUpgradeData>();
    LoadCommonStats(row);
    damage = row.damage;
    attackSpeed = row.attackSpeed;
    triggerDamageMoment = row.triggerDamageMoment;
    SetAttackRange(row.attackRange);
    SetViewRange(row.viewRange);
}

void Soldier::SetModel(UnitID unitID, TeamID team) {
    const UnitEvolve stage = Spawner::GetEvolve(unitID, team);
    // A reused unit whose stage is unchanged keeps the model it wears, which saves a copy.
    if (stage == evolve) return;
    evolve = stage;
    Wear(*At(At(GameData::Current().hardData.unitModels, UnitIndex(unitID)).models, stage));
}

void Soldier::Wear(const UnitModel& model) {
    if (unitModel) unitModel->Object().DestroyNow();
    unitModel = Copy(model, &Object());
    // The animator, the skin and the shooting hand all belong to the model, so each must be taken
    // anew from the copy once the old model is destroyed.
    animator = unitModel->anim;
    skin = At(unitModel->skinneds, 0);
    if (auto* ranged = baseAttack.As<IProjectileSource>()) ranged->ShootFrom(*unitModel->lefttHand);
}

void Soldier::SetTeamRelateData(TeamID team) {
    teamID = team;
    // Right only while the hit points are still those of the load; after a blow it would lower the
    // maximum.
    maxHp = hp;
    unitModel->SetTeam(team);
    TakeHealthBar(team);
    if (baseAttack) baseAttack->SetTeamRelateData(team);

    // Miners get no place in the formation, but the line below still counts their space, in a
    // population of their own.
    if (!CountsAsMiner()) TeamArea::Instance()->AddUnit(*this, team, standingGroup);
    Population().AddLiving(GameConstant::GetUnitSpace(id));
    teamController = Spawner::Instance()->ControllerOf(team);

    Object().SetLayer(BattleLayers::BodyOf(team));
    if (eye) eye->SetTeamRelateData(team);
    navMeshAgent->speed = moveSpeed;
    // Speeds the clip up or down so that its blow falls at the moment the damage is due: half the
    // moment means twice the speed. The check also keeps a zero out of the division.
    if (triggerDamageMoment > 0) {
        SetAnimFloat(GameConstant::ANIMATION_SPEED_PARAMETER,
                     UnitModel::BlowInClip / triggerDamageMoment);
    }
}

void Soldier::TakeHealthBar(TeamID team) {
    // A bar still held is used again, so calling this twice does not take a second one from the
    // pool.
    if (!healthBar) {
        const bool isHero = unitType == UnitType::HERO;
        healthBar = HealthBar::Take(*healthTemplate, *heathBarTransform,
                                    isHero ? BarSize::HERO_SIZE : BarSize::SOLDIER_SIZE);
    }
    healthBar->OnInit(team);
}

void Soldier::ReleaseHealthBar() {
    if (healthBar) ReleaseTo<BasicUnitPoolContainer>(*healthBar);
    // TakeData releases the bar at death and OnDisable calls this again later; the null keeps the
    // bar from being released twice.
    healthBar = nullptr;
}

void Soldier::SetIsAlive(bool value) {
    // Counts only the step from dead to alive. A TargetHandle from an earlier life then no longer
    // matches and gives null, while setting a living unit alive again leaves its handles valid.
    if (value && !isAlive) ++life;
    isAlive = value;
    if (collider) collider->SetEnabled(value);
}

void Soldier::TakeData(int amount) {
    if (!isAlive) return;
    // The hit points may fall below 0: 3 less a blow of 5 is -2, a negative fraction which the bar
    // clamps to empty.
    SetHP(hp - amount);
    healthBar->UpdateHp(static_cast<float>(hp) / static_cast<float>(maxHp));
    // Raised for the deadly blow too, before the change to DieState.
    DamagedEvent.Raise();
    if (hp > 0) return;
    ReleaseHealthBar();
    ChangeState(DieState());
}

void Soldier::BeginDie() {
    MakeDieSound();
    // The agent is stopped while it is still enabled.
    StopMove();
    navMeshAgent->SetEnabled(false);  // The living step over a corpse, not round it.
    ChangeAnim(GameConstant::DEATH_ANIMATION_STATE);
    // Leaves the spawner when the death begins, but goes back to the pool only in EndDie, so the
    // corpse can play its animation.
    Spawner::Instance()->Release(*this);
}

void Soldier::EndDie() {
    // Listeners are told while the unit still has its state and target, which OnDisable clears.
    VanishEvent.Raise();
    ReleaseTo<GameUnitPoolContainer>(*this);
}

void Soldier::OnDisable() {
    // The state is abandoned first, while the target and the bar are still there for it.
    if (states->current) states->current->Abandon();
    states->current = nullptr;
    ReleaseHealthBar();
    SetTarget(nullptr);
    // Needed for the next life: only a unit marked dead gets a new life number when it is set
    // alive.
    SetIsAlive(false);
    // Undoes BeginDie, which switched the agent off for the corpse.
    if (navMeshAgent) navMeshAgent->SetEnabled(true);
}

// Stats and side.

void Soldier::SetViewRange(float value) {
    viewRange = value;
    if (eye) eye->SetRange(value);
}

void Soldier::SetBodySize(float value) {
    bodySize = value;
    // The agent keeps its distance by this radius, so the two must change together.
    navMeshAgent->radius = value;
}

bool Soldier::IsStateTotalAttack() const { return teamController->IsStateAttack(); }

bool Soldier::HasInvader() const { return teamController->HasInvader(); }

bool Soldier::IsHouseUnderAttack() const {
    return GameManager::Instance()->HousesOf(teamID).IsUnderAttack();
}

UnitPopulation& Soldier::Population() const {
    GameManager& battle = *GameManager::Instance();
    // The same test decides on joining and on leaving, so space is given back to the population it
    // was taken from.
    return CountsAsMiner() ? battle.MinersOf(teamID) : battle.ArmyOf(teamID);
}

// States.

void Soldier::ChangeState(UnitState& newState, bool recallSeft) {
    SwitchState(states->current, newState, recallSeft, *this);
}

void Soldier::OnFrame() {
    // In the lobby the units keep their state but do not act on it.
    if (states->current && !GameManager::Instance()->IsInLobby()) states->current->OnUpdate(*this);
}

// Targets.

void Soldier::SetTarget(ITargetable* value) {
    // Null is let through even when the target already reads as null, so that targetTower is
    // cleared with it.
    if (value && value == target.Get()) return;
    target = value;
    // Stays null for a unit, which is how the moving and range checks below tell a tower from a
    // soldier.
    targetTower = dynamic_cast<Tower*>(value);
}

bool Soldier::HasEnemyInViewRange() const { return eye && eye->HasEnemyInRange(); }

bool Soldier::IsTargetInViewRange(const ITargetable& targetable) const {
    return eye && eye->IsUnitInRange(&targetable);
}

ITargetable* Soldier::FirstEnemyInView() const {
    // The range check comes first because front() needs a list that is not empty.
    return HasEnemyInViewRange() ? eye->InRangeUnit().front().Get() : nullptr;
}

Soldier* Soldier::PickByRule(std::span<const Ref<Soldier>> candidates) const {
    switch (findTargetType) {
        case AttackType::Nearest: return UnitExtensions::FindTargetNearest(*this, candidates);
        case AttackType::LowHP: return UnitExtensions::FindTargetWithHP(*this, candidates, false);
        case AttackType::HighHP: return UnitExtensions::FindTargetWithHP(*this, candidates, true);
        // This rule picks nobody here, so the search ends with null.
        case AttackType::InRegion: break;
    }
    return nullptr;
}

ITargetable* Soldier::SeekEnemyTarget() const {
    const auto& opponents = Spawner::Instance()->UnitsOf(OpponentOf(teamID));
    // Towers are sought only when the opponent has no units left on the list. If there are units
    // but the rule picks none, the result is null and not a tower.
    if (opponents.empty()) return FindOpponentTower();
    return PickByRule(opponents);
}

ITargetable* Soldier::SeekEnemyInvaderTarget() const {
    return PickByRule(teamController->Invaders());
}

ITargetable* Soldier::SeekBuildingAttacker() const {
    RecycledVector<Ref<Soldier>> soldiers;
    for (const Ref<ITargetable>& attacker : GameManager::Instance()->HousesOf(teamID).Attackers()) {
        // PickByRule takes soldiers only, so attackers of other kinds are left out.
        if (auto* soldier = attacker.As<Soldier>()) soldiers.emplace_back(soldier);
    }
    return PickByRule(soldiers);
}

Tower* Soldier::FindOpponentTower() const {
    const auto& towers = Spawner::Instance()->TowersOf(OpponentOf(teamID));
    // A trainer tower goes before the centre even when the centre is nearer; the centre is sought
    // only when no trainer is found.
    Tower* trainer = UnitExtensions::FindNearestOpponentTown(*this, towers, TowerType::TRAINER);
    return trainer ? trainer
                   : UnitExtensions::FindNearestOpponentTown(*this, towers, TowerType::CENTER);
}

// Moving.

Vec3 Soldier::Velocity() const { return navMeshAgent->Velocity(); }

void Soldier::MoveToPos(Vec3 targetPos) { navMeshAgent->GoTo(targetPos); }

void Soldier::MoveToTeamPos() {
    MoveToPos(TeamArea::Instance()->GetPos(*this, teamID, standingGroup));
}

void Soldier::MoveForwardToOpponent() {
    if (!isStayInOpponentField) {
        // The point is reckoned from the present position, so it moves ahead with each call: a
        // player's unit 10 along the axis aims at 50, and at 60 once it has reached 20.
        MoveToPos(Position() + TowardsOpponent(teamID) * MarchStride);
    } else if (const Tower* tower = FindOpponentTower()) {
        // Past the middle it heads for a tower instead of straight on. With no tower left, no new
        // order is given.
        MoveToPos(tower->Position());
    }
}

void Soldier::TranslateToAttackableArea() {
    if (const Tower* tower = targetTower.Get()) {
        // A tower's position lies inside its walls, so the path goes to the point of contact on
        // the near side.
        MoveToPos(tower->GetContactPoin(Position()));
    } else if (const ITargetable* unit = Target()) {
        MoveToPos(unit->Position());
    }
}

void Soldier::StopMove() { navMeshAgent->Stop(); }

bool Soldier::IsPathWithin(float distance) const {
    Agent& agent = *navMeshAgent;
    // Off the mesh the answer is false, and the remaining distance is not asked for.
    return agent.IsOnMesh() && agent.RemainingDistance() <= distance;
}

void Soldier::FaceToTarget(Vec3 targetPos) { Object().LookAt(targetPos); }

void Soldier::FaceToOpponentTeam() { Object().LookAt(TowardsOpponent(teamID)); }

// Fighting.

IAttack* Soldier::AttackSystem() const { return baseAttack.Get(); }

// Null is allowed: Attack and SetTeamRelateData both check for it, and the unit then strikes no
// blows.
void Soldier::SwichAttackSystem(BaseAttack* newBaseAttack) { baseAttack = newBaseAttack; }

bool Soldier::IsTargetInAttackRange() const {
    const ITargetable* current = Target();
    if (!current) return false;
    // A tower is as near as its wall, which is where the path to it ends.
    const Vec3 point = targetTower ? navMeshAgent->NextCorner() : current->Position();
    // The edge counts as in range: at a range of 2, a target exactly 2 away can be hit.
    return Distance(Position(), point) <= attackRange;
}

void Soldier::Attack() {
    if (baseAttack) baseAttack->Attack(Object().InstanceId());
}

// Looks and sounds.

void Soldier::SetSkin(const Material& skinMaterial) {
    // Only the model's first skin, the one Wear stored, takes the material.
    if (skin) skin->material = skinMaterial;
}

void Soldier::ChangeAnim(std::string_view animName) {
    // A unit without an animator ignores the call, so the states need not ask first.
    if (animator) animator->Trigger(animName);
}

void Soldier::SetAnimFloat(std::string_view key, float value) {
    if (animator) animator->SetParameter(key, value);
}

void Soldier::ResetAnimTrigger(std::string_view key) {
    if (animator) animator->ClearTrigger(key);
}

void Soldier::MakeSpawnSound() { Utilities::Components::AudioManager::TryPlaySFX(spawnSound, 1); }
