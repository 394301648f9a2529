/*
 * Reads the armoury configuration into a Catalogue and checks that its parts agree. The ReadConfig
 * overloads nest: the catalogue reads its maps of units and projectiles, and a unit reads its
 * optional attack and skill. The links between the maps are checked after both have been read,
 * because attacks and skills refer to projectiles by name. Current holds the loaded result and
 * hands out a const reference.
 */
#include "game/scenes/templates/armoury.h"

#include "engine/base/config_reader.h"
#include "engine/render/model.h"
#include "engine/scene/engine_local.h"
#include "engine/storage/config_file.h"

namespace Armoury {

// These spellings are the ones the configuration must use for the kind of an attack.
constexpr auto NamesOf(AttackKind) {
    using enum AttackKind;
    return std::to_array<EnumName<AttackKind>>({{Slash, "Slash"}, {Shoot, "Shoot"}, {Lob, "Lob"}});
}

constexpr auto NamesOf(ProjectileKind) {
    using enum ProjectileKind;
    return std::to_array<EnumName<ProjectileKind>>(
        {{Arrow, "Arrow"}, {Spear, "Spear"}, {Shell, "Shell"}});
}

void ReadConfig(ConfigReader& in, Attack& attack) {
    in.Required("kind", attack.kind);
    in.Required("sound", attack.sound);
    // A slash has no projectile, so the name stays empty and the speed 0. The other kinds must
    // give both.
    if (attack.kind == AttackKind::Slash) return;
    in.Required("projectile", attack.projectile);
    in.Required("speed", attack.speed, 1, 500);
}

void ReadConfig(ConfigReader& in, Skill& skill) {
    in.Required("sound", skill.sound);
    in.Required("projectile", skill.projectile);
    in.Required("effect", skill.effect);
}

void ReadConfig(ConfigReader& in, Unit& unit) {
    in.Required("height", unit.height, 1, 20);
    in.Required("girth", unit.girth, 0.1, 5);
    in.Required("dieSound", unit.dieSound);
    in.Optional("attack", unit.attack);
    in.Optional("skill", unit.skill);
    in.Optional("pooled", unit.pooled, 0, 500);
}

void ReadConfig(ConfigReader& in, Projectile& projectile) {
    in.Required("kind", projectile.kind);
    in.Required("model", projectile.model);
    in.Check(Model::Exists(projectile.model), "model", "the name of a shipped model");
    in.Optional("scale", projectile.scale, 0.1, 10);
    in.Required("radius", projectile.radius, 0.1, 20);
    in.Optional("lift", projectile.lift, 0, 10);
    in.Optional("trail", projectile.trail);
    in.Optional("pooled", projectile.pooled, 0, 500);
    // Arrows and spears stop here and keep an empty sound and effect, since those describe a
    // shell's landing.
    if (projectile.kind != ProjectileKind::Shell) return;
    in.Required("sound", projectile.sound);
    in.Required("effect", projectile.effect);
}

void ReadConfig(ConfigReader& in, Catalogue& armoury) {
    in.Required("modelScale", armoury.modelScale, 0.5, 2);
    in.Required("units", armoury.units);
    in.Required("projectiles", armoury.projectiles);

    const auto checkProjectile = [&](const std::string& name, const std::string& owner) {
        in.Check(armoury.projectiles.contains(name), owner + ".projectile",
                 "one of the projectiles");
    };
    for (const UnitID id : AllUnits) {
        const std::string path = "units." + NameOf(id);
        in.Check(armoury.units.contains(id), path, "an entry for each unit");
        // operator[] adds a default unit for a missing id, so the presence check has to come
        // before this lookup.
        const Unit& unit = armoury.units[id];
        in.Check(unit.attack || id == UnitID::MINER, path + ".attack", "an attack");
        // Comparing the two booleans rejects both a hero without a skill and any other unit with
        // one.
        in.Check(unit.skill.has_value() == IsHeroId(id), path + ".skill", "one for heroes alone");
        if (unit.attack && unit.attack->kind != AttackKind::Slash) {
            checkProjectile(unit.attack->projectile, path + ".attack");
        }
        if (unit.skill) checkProjectile(unit.skill->projectile, path + ".skill");
    }
}

const Catalogue& Current() {
    // The member initialiser does the reading, so it happens when Loaded is constructed.
    struct Loaded {
        Catalogue armoury = LoadConfig<Catalogue>("config/armoury.json");
    };
    return EngineLocal<Loaded>().armoury;
}

}  // namespace Armoury
