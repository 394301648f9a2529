/*
 * Turns the parsed presentation into HardData by loading the art it names and drawing portraits
 * from the models. Colours and tower stages are copied over, and the art is then appended list by
 * list. The order of the configuration is kept throughout, so the checks that the parser made on
 * order also hold for the result.
 */
#include <fmt/format.h>

#include "engine/base/error.h"
#include "engine/render/model.h"
#include "engine/render/picture.h"
#include "game/data/config/presentation_config.h"
#include "game/data/game_constant.h"

namespace {

// Works for both models and pictures. Testing for the art first lets the error name the
// configuration file and the field at fault.
template <class Art>
std::shared_ptr<Art> LoadArt(const PresentationConfig& config, std::string_view field,
                             const std::string& name) {
    if (!Art::Exists(name)) {
        throw Error("{}: {}: expected the name of shipped art, found \"{}\"", config.file, field,
                    name);
    }
    return Art::Load(name);
}

// Appends one element to each of the three unit lists, so the same index means the same unit in
// all of them.
void AddUnit(const PresentationConfig& config, const PresentationConfig::Unit& unit,
             HardData& data) {
    const Material open{.accent = config.playerColor};
    const Material locked{.tint = config.lockedTint, .greyscale = true};
    // A unit's own framing replaces the shared one as a whole; the two are not merged field by
    // field.
    const PortraitFraming framing = unit.portrait.value_or(config.unitPortrait);

    // The references stay valid through the loop, which appends only inside the two new elements
    // and not to the lists that hold them.
    Models& models = data.unitModels.emplace_back();
    HeroAvatar& avatar = data.unitAvatar.emplace_back();
    for (int stage = 0; stage < GameConstant::EvolveStages; ++stage) {
        // Stages count from 0, so each unit needs five models, with the endings _0 to _4.
        const auto model = LoadArt<Model>(config, "units", fmt::format("{}_{}", unit.model, stage));
        models.art.push_back(model);
        // The order within the pair matters: the open portrait comes first, then the grey, locked
        // one.
        avatar.Avatars.push_back(
            {Portrait(model, open, framing), Portrait(model, locked, framing)});
    }
    data.unitBaseDatas.push_back(unit.base);
}

// Needs four models, _0 to _3, and makes a single portrait for each age, with no locked form.
HouseAvatar HousePortraits(const PresentationConfig& config,
                           const PresentationConfig::House& house) {
    HouseAvatar avatar{.id = house.id};
    for (int age = 0; age < GameConstant::MAX_AGE; ++age) {
        const auto model = LoadArt<Model>(config, "houses", fmt::format("{}_{}", house.model, age));
        avatar.houseAvatars.push_back(
            Portrait(model, {.accent = config.playerColor}, config.housePortrait));
    }
    return avatar;
}

}  // namespace

HardData LoadHardData(const PresentationConfig& config) {
    HardData data{.houseVfxDestroy = config.towerStages,
                  .playerColor = config.playerColor,
                  .enemyColor = config.enemyColor};
    for (const auto& unit : config.units) AddUnit(config, unit, data);
    for (const auto& house : config.houses)
        data.houseAvatars.push_back(HousePortraits(config, house));
    // The names bind by position, so they have to follow the order of the members of Skill.
    for (const auto& [skillName, description, icon] : config.skills) {
        data.skillDescriptions.push_back(
            {skillName, description, LoadArt<Picture>(config, "skills", icon)});
    }
    for (const std::string& icon : config.unitTypes) {
        data.unitTypes.push_back(LoadArt<Picture>(config, "unitTypes", icon));
    }
    return data;
}
