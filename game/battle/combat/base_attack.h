#pragma once

#include <string>

#include "engine/scene/component.h"
#include "game/battle/units/capabilities.h"

class Soldier;

class IAttack {
public:
    /// Deals one blow to the unit's target; the id is not needed for that.
    virtual void Attack(int attackerId) = 0;

protected:
    ~IAttack() = default;
};

/// An attack whose projectiles leave from the hand of the unit's model.
class IProjectileSource {
public:
    virtual void ShootFrom(SceneObject& hand) = 0;

protected:
    ~IProjectileSource() = default;
};

/// How a unit deals its blows. It sits on the unit's object.
class BaseAttack : public Component, public IAttack, public ITeam {
public:
    std::string attackSfxID;
    int id = 0;      ///< Tells a hero's attack from its skill; see `IHero`.
    int damage = 3;  ///< The current attack takes the unit's own when the unit joins a side.

    virtual void MakeAttackSound();
    void SetTeamRelateData(TeamID team) override;
    void Attack(int /*attackerId*/) override {}

protected:
    Soldier& Owner() const { return *soldier; }

    /// A hero's ordinary blows charge its skill.
    void ChargeHero() const;

private:
    void OnCreate() override;

    Ref<Soldier> soldier;
};
