#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/ref.h"
#include "game/data/identifiers.h"

inline namespace engine {
class Model;
class ParticleEffect;
class Picture;
}  // namespace engine

class UnitModel;

/// One unit's models, by evolve stage.
struct Models {
    std::vector<std::shared_ptr<Model>> art;
    std::vector<Template<UnitModel>> models;  ///< The battle's builders make these from `art`.
};

/// A unit's portraits at one evolve stage.
struct Avatars {
    std::shared_ptr<Picture> avatar;
    std::shared_ptr<Picture> avatarLock;
};

/// One unit's portraits, by evolve stage.
struct HeroAvatar {
    std::vector<::Avatars> Avatars;
};

/// One house's portraits, by age.
struct HouseAvatar {
    int id = 0;
    std::vector<std::shared_ptr<Picture>> houseAvatars;
};

/// One stage of a tower's wear.
struct TowerHpData {
    TowerState towerState = TowerState::FullHP;
    float hp = 0;                  ///< The lowest fraction of hit points in this stage.
    Template<ParticleEffect> vfx;  ///< Set by the battle's builders.
};

struct SkillDescription {
    SkillName skillName = SkillName::Arrow;
    std::string description;
    std::shared_ptr<Picture> avatar;
};

struct UnitBaseData {
    UnitID id = UnitID::NONE;
    std::string unitName;
    int unlockStage = 0;  ///< The level of the world map at which the unit unlocks.
};

/// What the player sees of each unit, house and skill.
struct HardData {
    /// Both throw for a unit or stage that has no portrait.
    const std::shared_ptr<Picture>& GetUnitAvatar(UnitID unitID, int evolve) const;
    const std::shared_ptr<Picture>& GetUnitAvatarLock(UnitID unitID, int evolve) const;

    /// The icon of the unit's `UnitType`.
    const std::shared_ptr<Picture>& GetUnitType(UnitID unitID) const;

    // Each of these gives an empty value when there is no such record.
    const std::string& GetSkillDescription(SkillName skillName) const;
    const std::shared_ptr<Picture>& GetSkillAvatar(SkillName skillName) const;
    const std::string& GetUnitName(UnitID unitID) const;
    int GetUnlockState(UnitID unitID) const;

    std::vector<Models> unitModels;      ///< By `UnitIndex`.
    std::vector<HeroAvatar> unitAvatar;  ///< By `UnitIndex`.
    std::vector<HouseAvatar> houseAvatars;
    std::vector<TowerHpData> houseVfxDestroy;  ///< From the highest `hp` to the lowest.
    std::vector<SkillDescription> skillDescriptions;
    std::vector<std::shared_ptr<Picture>> unitTypes;  ///< By `UnitType`.
    std::vector<UnitBaseData> unitBaseDatas;

    /// The accents of each team's models.
    Color playerColor;
    Color enemyColor;
};
