#pragma once

#include <array>
#include <vector>

#include "framework/core/singletons/singleton.h"
#include "game/battle/units/unit_model.h"
#include "game/data/identifiers.h"

class House;
class Soldier;
class TeamController;
class Tower;

/// Keeps the score: a point for each tower brought down.
class IWinDetector {
public:
    virtual int PlayerPoint() const = 0;
    virtual void SetPlayerPoint(int value) = 0;
    virtual int EnemeyPoint() const = 0;
    virtual void SetEnemeyPoint(int value) = 0;

    /// Whether that side's key tower has fallen.
    virtual bool IsKnockOutTeam(TeamID teamID) const = 0;
    virtual void OnTimeOut() = 0;

    /// A tower of that side has fallen.
    virtual void OnTowerDestroy(TeamID teamID) = 0;

    /// A tie goes to the computer.
    virtual TeamID WhichTeamHaveHeighPoint() const = 0;

protected:
    ~IWinDetector() = default;
};

/// Brings units into the battle and takes them out, and lists each side's units and towers.
class Spawner : public Singleton<Spawner>, public IWinDetector {
public:
    static constexpr int KeyTowerIndex = 1;

    std::array<Ref<TeamController>, 2> teamControllers;  ///< The player's, then the computer's.
    std::vector<Ref<Tower>> playerTowers;
    std::vector<Ref<Tower>> enemyTowers;

    /// The side's living soldiers, miners and hero, oldest first.
    const std::vector<Ref<Soldier>>& UnitsOf(TeamID team) const;
    const std::vector<Ref<Soldier>>& MinersOf(TeamID team) const;
    const std::vector<Ref<Tower>>& TowersOf(TeamID team) const;
    TeamController& ControllerOf(TeamID team) const;

    /// Gives null for NONE. A miner takes a centre house as the home it delivers to. Throws when
    /// the unit has no template, or no row in its side's battle data.
    Soldier* Spawn(UnitID unitId, Vec3 spawnPos, TeamID teamID, House* referenceHouse = nullptr);

    /// Takes a dying unit out of the lists, its population and its formation.
    void Release(Soldier& unit);

    /// The stage of the model that a unit wears in battle.
    static UnitEvolve GetEvolve(UnitID /*unitID*/, TeamID /*team*/) { return UnitEvolve::EVOLVE_1; }

    int PlayerPoint() const override { return playerPoint; }
    void SetPlayerPoint(int value) override { playerPoint = value; }
    int EnemeyPoint() const override { return enemyPoint; }
    void SetEnemeyPoint(int value) override { enemyPoint = value; }
    bool IsKnockOutTeam(TeamID teamID) const override;
    void OnTimeOut() override {}
    void OnTowerDestroy(TeamID teamID) override;
    TeamID WhichTeamHaveHeighPoint() const override;

private:
    struct Side {
        std::vector<Ref<Soldier>> units;
        std::vector<Ref<Soldier>> miners;
    };

    void OnCreate() override;

    Soldier& TemplateOf(UnitID unitId) const;
    void Enlist(Soldier& unit, House* referenceHouse);

    std::vector<Template<Soldier>> units;
    std::array<Side, 2> sides;
    int playerPoint = 0;
    int enemyPoint = 0;
};
