#pragma once

#include <span>
#include <string>

#include "engine/base/event.h"
#include "engine/base/transient.h"
#include "game/battle/states/soldier_states.h"
#include "game/battle/units/game_unit.h"
#include "game/battle/units/soldier_interface.h"
#include "game/battle/units/unit_model.h"

inline namespace engine {
class Collider;
}
class BaseAttack;
class HealthBar;
class IAttack;
class TeamController;
class Tower;
class UnitPopulation;

/// A unit that walks and fights on its own, driven by its states. It is pooled, and keeps its
/// model, states and attack from one life to the next.
class Soldier : public GameUnit,
                public ISoldier,
                public IHealth,
                public ITeam,
                public ITargetable,
                public IRevealer,
                public ILoadUnitData {
public:
    Ref<SceneObject> heathBarTransform;  ///< Where its health bar floats.
    Template<HealthBar> healthTemplate;
    Ref<Collider> collider;  ///< Enabled exactly while it is alive.
    Ref<UnitModel> unitModel;
    Ref<Animator> animator;
    Ref<ModelRenderer> skin;
    Ref<BaseAttack> baseAttack;
    std::string spawnSound = "ready";
    StandingGroup standingGroup = StandingGroup::NON_EFFECT;
    AttackType findTargetType = AttackType::Nearest;
    Event<> DamagedEvent;
    Event<> VanishEvent;  ///< The body is about to leave the field.

    // Entering the battle, in the order that the spawner calls them.

    void Load(const BaseUpgradeData& unitData) override;

    /// Puts on the model of its evolve stage, unless it wears that already.
    virtual void SetModel(UnitID unitID, TeamID team);
    void SetTeamRelateData(TeamID team) override;

    /// Replaces its model with a copy of that one.
    void Wear(const UnitModel& model);

    // Stats.

    int HP() const override { return hp; }
    void SetHP(int value) override { hp = value; }
    int MaxHp() const { return maxHp; }
    int Damage() const { return damage; }
    void SetDamage(int value) { damage = value; }
    float AttackRange() const { return attackRange; }
    virtual void SetAttackRange(float value) { attackRange = value; }
    float AttakSpeed() const override { return attackSpeed; }
    void SetAttakSpeed(float value) { attackSpeed = value; }
    float TriggerDamageMoment() const override { return triggerDamageMoment; }
    float ViewRange() const { return viewRange; }
    virtual void SetViewRange(float value);
    float BodySize() const { return bodySize; }
    void SetBodySize(float value);
    float OriginBodySize() const { return originBodySize; }
    float MoveSpeed() const { return moveSpeed; }
    /// Counts from the next time it joins a side.
    void SetMoveSpeed(float value) { moveSpeed = value; }

    // As a target.

    SceneObject& Transform() const override { return Object(); }
    Vec3 Position() const override { return Object().Position(); }
    bool IsAlive() const override { return isAlive; }
    void SetIsAlive(bool value) override;
    float Height() const override { return height; }
    void SetHeight(float value) override { height = value; }
    int Life() const override { return life; }
    void TakeData(int amount) override;

    /// Null while it is dead.
    HealthBar* GetHealthBar() const { return healthBar.Get(); }

    // Its side.

    TeamID GetTeamID() const override { return teamID; }
    TeamController& GetTeamController() const { return *teamController; }
    bool IsStateTotalAttack() const override;
    bool HasInvader() const override;
    bool IsHouseUnderAttack() const override;
    bool IsStayInOpponentField() const { return isStayInOpponentField; }
    void SetIsStayInOpponentField(bool value) { isStayInOpponentField = value; }

    /// Miners and heroes share one population and stand in no formation.
    bool CountsAsMiner() const { return id == UnitID::MINER || unitType == UnitType::HERO; }
    UnitPopulation& Population() const;

    // Its states.

    /// Null while it is in the pool.
    const UnitState* CurrentUnitState() const { return states->current; }
    void ChangeState(UnitState& newState, bool recallSeft = false) override;
    UnitState& UnitSpawnState() override { return states->spawn; }
    UnitState& UnitMoveToTeamState() override { return states->moveToTeam; }
    UnitState& UnitRescureBuildingState() override { return states->buildingRescure; }
    UnitState& UnitAttackState() override { return states->attack; }
    UnitState& UnitDefenceState() override { return states->defence; }
    UnitState& DieState() override { return states->die; }
    UnitState& WinState() override { return states->win; }
    UnitState& LostState() override { return states->lost; }

    // Its target.

    ITargetable* Target() const override { return target.Get(); }
    void SetTarget(ITargetable* value) override;
    bool HasEnemyInViewRange() const;
    bool IsTargetInViewRange(const ITargetable& targetable) const;
    ITargetable* FirstEnemyInView() const override;
    ITargetable* SeekEnemyTarget() const override;
    ITargetable* SeekEnemyInvaderTarget() const override;
    ITargetable* SeekBuildingAttacker() const override;

    /// The nearest standing unit house's tower, else the centre's, else null.
    Tower* FindOpponentTower() const;

    // Moving.

    Vec3 Velocity() const;
    void MoveToPos(Vec3 targetPos) override;
    void MoveToTeamPos() override;
    void MoveForwardToOpponent() override;
    void TranslateToAttackableArea() override;
    void StopMove() override;
    bool HasArrive() const override { return IsPathWithin(bodySize); }
    bool CheckFinishMove() const override { return IsPathWithin(attackRange); }
    void FaceToTarget(Vec3 targetPos) override;
    void FaceToOpponentTeam() override;

    // Fighting.

    IAttack* AttackSystem() const;
    void SwichAttackSystem(BaseAttack* newBaseAttack);

    /// Only a hero has several to choose from.
    virtual void SwichAttackSystem(int /*attackId*/) {}
    bool IsTargetInAttackRange() const override;
    void Attack() override;
    void BeginDie() override;
    void EndDie() override;

    // Looks and sounds.

    void SetSkin(const Material& skinMaterial);
    void ChangeAnim(std::string_view animName) override;
    void SetAnimFloat(std::string_view key, float value) override;
    void ResetAnimTrigger(std::string_view key) override;
    void MakeSpawnSound() override;
    void Ease(Vec3, float, float, bool, float, float, float, float) override {}

protected:
    /// The stats that every kind of row has.
    void LoadCommonStats(const BaseUpgradeData& row);

    /// Whether it died or the battle was left, nothing of this life reaches the next.
    void OnDisable() override;

private:
    struct States {
        UnitState* current = nullptr;
        SoldierSpawnState spawn;
        SoldierMoveToTeamState moveToTeam;
        SoldierAttackState attack;
        SoldierDefenceState defence;
        SoldierBuildingRescureState buildingRescure;
        SoldierDieState die;
        SolderVictoryState win;
        SoliderLoseState lost;
    };

    void OnFrame() override;

    void TakeHealthBar(TeamID team);
    void ReleaseHealthBar();
    bool IsPathWithin(float distance) const;
    Soldier* PickByRule(std::span<const Ref<Soldier>> candidates) const;

    int hp = 9;
    int maxHp = 1;
    int damage = 1;
    float attackSpeed = 0.1f;
    float triggerDamageMoment = 1;
    float attackRange = 1.5f;
    float viewRange = 5;
    float bodySize = 1;
    float originBodySize = 0;
    float moveSpeed = 5;
    float height = 5;

    Transient<States> states;
    Ref<TeamController> teamController;
    Ref<HealthBar> healthBar;
    TargetHandle target;
    Ref<Tower> targetTower;  ///< The target again, when it is a tower.
    UnitEvolve evolve = UnitEvolve::NONE;
    int life = 0;
    bool isAlive = false;
    bool isStayInOpponentField = false;
};
