#pragma once

#include <map>
#include <optional>
#include <string>

#include "game/data/identifiers.h"

/// How each unit and projectile looks, sounds and strikes: config/armoury.json.
namespace Armoury {

enum class AttackKind { Slash, Shoot, Lob };
enum class ProjectileKind { Arrow, Spear, Shell };

struct Attack {
    AttackKind kind = AttackKind::Slash;
    std::string sound;
    std::string projectile;
    float speed = 0;
};

/// Its kind follows from the hero's table.
struct Skill {
    std::string sound;
    std::string projectile;
    std::string effect;
};

struct Unit {
    float height = 0;
    float girth = 0;  ///< The radius of the body that sensors and projectiles meet.
    std::string dieSound;
    std::optional<Attack> attack;
    std::optional<Skill> skill;
    int pooled = 0;
};

struct Projectile {
    ProjectileKind kind = ProjectileKind::Arrow;
    std::string model;
    float scale = 1;
    float radius = 0;
    float lift = 0;  ///< How far above its path it flies.
    std::string trail;
    std::string sound;   ///< Of a shell's landing,
    std::string effect;  ///< and what that looks like.
    int pooled = 0;
};

struct Catalogue {
    float modelScale = 1;  ///< Of the units in battle.
    std::map<UnitID, Unit> units;
    std::map<std::string, Projectile> projectiles;
};

/// Read and checked once.
const Catalogue& Current();

}  // namespace Armoury
