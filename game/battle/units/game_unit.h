#pragma once

#include <memory>
#include <string>

#include "engine/scene/component.h"
#include "game/data/identifiers.h"

inline namespace engine {
class Agent;
class Picture;
}  // namespace engine
class Eye;

constexpr TeamID OpponentOf(TeamID team) {
    return team == TeamID::PLAYER ? TeamID::ENEMY : TeamID::PLAYER;
}

/// More units than one side fields. Lists of units reserve this, so as not to grow in mid-battle.
inline constexpr int UsualCrowd = 64;

struct UnitInfo {};

/// A unit's stats on their own. The battle's units take theirs from the level rows instead.
struct GameUnitData {
    UnitID id = UnitID::NONE;
    StandingGroup standingGroup = StandingGroup::NON_EFFECT;
    float viewRange = 6;
    float bodySize = 1;
    int damage = 1;
    int hp = 1;
    float attackSpeed = 0.5f;
    float triggerDamageMoment = 0.5f;
    float attackRange = 2;
    float moveSpeed = 12;
    AttackType findTargetType = AttackType::Nearest;
    int price = 1;
    int space = 1;
    std::shared_ptr<Picture> avatar;
};

/// Anything in the battle that belongs to a team: a soldier, a tower or a projectile.
class GameUnit : public Component {
public:
    std::string dieSfxID;
    UnitType unitType = UnitType::FARMER;
    UnitID id = UnitID::NONE;
    TeamID teamID = TeamID::PLAYER;
    Ref<Agent> navMeshAgent;
    Ref<Eye> eye;

    virtual void MakeDieSound();
    virtual void SetInfor(const UnitInfo& /*info*/) {}
};
