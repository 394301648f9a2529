#pragma once

#include "engine/base/error.h"
#include "game/data/identifiers.h"

/// One level of one unit: the stats that every unit has.
struct BaseUpgradeData {
    BaseUpgradeData() = default;
    BaseUpgradeData(const BaseUpgradeData&) = default;
    BaseUpgradeData& operator=(const BaseUpgradeData&) = default;
    virtual ~BaseUpgradeData() = default;

    /// This row as the kind that the caller needs. Throws when it is of another kind.
    template <class Row>
    const Row& As() const {
        if (const auto* row = dynamic_cast<const Row*>(this)) return *row;
        throw Error("The row of {} is not of the kind asked for", NameOf(unitId));
    }

    int index = 0;  ///< As written in the table; a row's level is its position.
    UnitID unitId = UnitID::MINER;
    StandingGroup standingGroup = StandingGroup::NON_EFFECT;
    int hp = 1;
    float moveSpeed = 12;
    AttackType findTargetType = AttackType::Nearest;
    int price = 1;          ///< In battle gold.
    float bodySize = 0.5f;  ///< A radius.
    int space = 1;          ///< Population taken.
    float spawnTime = 0;    ///< The training time that the upgrade page shows.
};

struct MinerUpgradeData : BaseUpgradeData {
    int production = 10;              ///< The load at which the miner goes home.
    int capacity = 3;                 ///< Gold per mining step.
    float miningCapacityTime = 0.4f;  ///< Seconds per mining step.
};

struct SoldierUpgradeData : BaseUpgradeData {
    int damage = 1;
    float attackSpeed = 1.4f;  ///< Seconds per attack cycle.
    float attackRange = 2;
    float triggerDamageMoment = 0.5f;  ///< Seconds into the cycle at which the blow lands.
    float viewRange = 10;
};

struct HeroUpgradeData : SoldierUpgradeData {
    SkillName skillName = SkillName::Arrow;
};

/// A fan of arrows.
struct SprayArrawSkillData {
    int damage = 0;
    float angle = 0;  ///< The width of the fan, in degrees.
    int numOfRay = 0;
    float moveLength = 0;
    float arrowSpeed = 0;
};

/// A thrown spear that pierces a line of enemies.
struct SpearSkillData {
    int damage = 0;
    float damageReducePercent = 0.2f;  ///< The fraction of its damage lost with each victim.
    float length = 15;
    float speed = 10;
};

struct Hero1UpgradeData : HeroUpgradeData {
    SprayArrawSkillData skillData;
};

struct Hero2UpgradeData : HeroUpgradeData {
    SpearSkillData skillData;
};

struct Hero3UpgradeData : HeroUpgradeData {
    SprayArrawSkillData skillData;
};
