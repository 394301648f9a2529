/*
 * Builds a team's three houses and gathers them in one HouseControls. AddHouse takes an id, joins
 * the site from the battlefield's layout with the kind of the same index, and equips one object
 * with walls, tower, eye, door and a pair of models for each age. Both teams share this path; the
 * centre alone gets the building effect, and only the player's houses get a handle, an icon and a
 * training badge.
 */
#include "game/scenes/battle/houses.h"

#include <array>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "engine/base/error.h"
#include "engine/navigation/obstacle.h"
#include "engine/physics/collider.h"
#include "engine/render/model_renderer.h"
#include "engine/render/picture.h"
#include "engine/scene/templates.h"
#include "game/battle/battle_layers.h"
#include "game/battle/combat/eye.h"
#include "game/battle/houses/house.h"
#include "game/battle/houses/house_controls.h"
#include "game/battle/houses/house_trainning_ui.h"
#include "game/battle/timers/process_bar_ui.h"
#include "game/battle/units/health_bar.h"
#include "game/battle/units/tower.h"
#include "game/data/game_constant.h"
#include "game/data/game_data.h"
#include "game/scenes/battle/battlefield.h"
#include "game/scenes/templates/effect_templates.h"
#include "game/scenes/templates/health_bar_template.h"
#include "game/scenes/templates/training_badge_template.h"

namespace {

using Site = Battlefield::HouseSite;

// Matched by id with the houses of Battlefield::Side, so both arrays must keep the same order,
// with the centre at 1.
struct HouseKind {
    std::string_view name;
    HouseRole role;
    std::string_view icon;
};

/// By house id.
constexpr std::array Kinds{HouseKind{"Barracks", HouseRole::MELEE, "icons/melee"},
                           HouseKind{"Centre", HouseRole::CENTER, "icons/miner"},
                           HouseKind{"Range", HouseRole::ARCHER, "icons/archer"}};

std::string NameOn(TeamID team, std::string_view name) {
    return fmt::format("{}{}", team == TeamID::PLAYER ? "Player" : "Enemy", name);
}

// The accent colour is part of the material, so the template's name carries the team; with one
// name for both, the two teams could not have separate colours.
SceneObject& ModelTemplate(TeamID team, const std::string& model) {
    return Templates::Once("Houses/" + NameOn(team, model), [&](SceneObject& root) {
        const HardData& looks = GameData::Current().hardData;
        const Color accent = team == TeamID::PLAYER ? looks.playerColor : looks.enemyColor;
        root.Add<ModelRenderer>(Model::Load("houses/" + model), Material{.accent = accent});
    });
}

Eye& AddEye(SceneObject& house, TeamID team, const Site& site) {
    SceneObject& object = house.AddChild("Eye");
    // The eye needs an object of its own because its layer differs from the house's, which is
    // BodyOf(team).
    object.SetLayer(BattleLayers::EyeOf(team));
    auto& eye = object.Add<Eye>();
    eye.collider = object.Add<SphereCollider>();
    eye.collider->role = ColliderRole::Trigger;
    // The range counts from the house's centre, so half its side is added: a size of 6 and a
    // watchDistance of 10 give 13, which is 10 beyond the middle of each wall.
    eye.SetRange(site.size / 2 + Battlefield::Current().watchDistance);
    return eye;
}

Tower& AddTower(SceneObject& house, TeamID team, const Site& site, bool isKey) {
    // The rays that find contact points run along the ground, so the walls reach below it.
    auto& walls = house.Add<BoxCollider>();
    // For a height of 8 the box is 10 tall and centred at 4, so it spans -1 to 9.
    walls.size = {site.size, site.height + 2, site.size};
    walls.centre.y = site.height / 2;
    house.Add<Obstacle>();

    auto& tower = house.Add<Tower>();
    tower.teamID = team;
    tower.towerType = isKey ? TowerType::CENTER : TowerType::TRAINER;
    tower.dieSfxID = isKey ? "major_house_destroyed" : "minor_house_destroyed";
    tower.SetHeight(site.height / 3);
    tower.eye = AddEye(house, team, site);
    tower.healthTemplate = HealthBarTemplate();
    tower.healthTransform = house.AddChild("BarPoint");
    tower.healthTransform->SetLocalPosition(Axis::Up * site.height);
    return tower;
}

/// Wider than the walls, for a finger's sake, and lower, so as not to hide a hero behind them.
void AddHandle(House& house, const Site& site) {
    SceneObject& handle = house.Object().AddChild(house.Object().Name() + "Handle");
    handle.SetLayer(BattleLayers::Selectable);
    auto& box = handle.Add<BoxCollider>();
    box.size = {site.size + 3, 6, site.size};
    box.centre.y = box.size.y / 2;
    handle.Add<SelectableWrapper>();

    SceneObject& ring = house.Object().AddChild("Selection");
    // The ring keeps its own size at a house of side 9; a side of 6 shrinks it to two thirds.
    ring.SetLocalScale(Vec3(site.size / 9));
    house.vfxSelect = AddEffect(ring, "select");
}

void AddBuildingWork(House& house) {
    ParticleEffect& work = AddEffect(house.Object().AddChild("BuildingWork"), "building");
    house.UpgradeBeginEvent.Bind(work, &ParticleEffect::Play);
    // An upgrade can end in two ways, and both must stop the effect that its beginning started.
    house.UpgradeCompleteEvent.Bind(work, &ParticleEffect::Stop);
    house.UpgradeCancelEvent.Bind(work, &ParticleEffect::Stop);
}

House& AddHouse(SceneObject& parent, TeamID team, int id) {
    const Site& site = At(Battlefield::Current().side.houses, id);
    const HouseKind& kind = At(Kinds, id);
    const bool isCentre = kind.role == HouseRole::CENTER;

    SceneObject& object = parent.AddChild(NameOn(team, kind.name));
    object.SetLayer(BattleLayers::BodyOf(team));
    object.SetPosition(Battlefield::PointOf(team, site.position));
    object.SetRotation(Battlefield::FacingOf(team));

    auto& house = object.Add<House>();
    house.id = id;
    house.houseRole = kind.role;
    house.tower = AddTower(object, team, site, isCentre);
    house.processBar = object.Add<ProcessBarUI>();
    house.tfHouse = object.AddChild("Door");
    // The door is a point of the field, not an offset from the house, so it is set in world
    // coordinates, and only after the house has been moved and turned, or that would carry the
    // door along.
    house.tfHouse->SetPosition(Battlefield::PointOf(team, site.door));
    house.vfxUpgrade = AddEffect(object.AddChild("AgeUp"), "upgrade");
    // The index in both lists is the age: element 0 holds the model ending in _0 and its ruin
    // ending in _0_ruin.
    for (int age = 0; age < GameConstant::MAX_AGE; ++age) {
        const std::string model = fmt::format("{}_{}", site.model, age);
        house.ageHouseModels.emplace_back(ModelTemplate(team, model));
        house.destroyedModels.emplace_back(ModelTemplate(team, model + "_ruin"));
    }

    if (isCentre) AddBuildingWork(house);
    if (team == TeamID::PLAYER) {
        AddHandle(house, site);
        house.traingIcon = Picture::Load(kind.icon);
        house.trainningUITemplate = TrainingBadgeTemplate();
    }
    return house;
}

}  // namespace

HouseControls& AddHouses(TeamID team) {
    auto& controls = SceneObject::Create(NameOn(team, "Houses")).Add<HouseControls>();
    controls.teamID = team;
    controls.upgradeSuccessSfxID = "age_up";
    for (int id = 0; id < std::ssize(Kinds); ++id) {
        controls.houses.emplace_back(AddHouse(controls.Object(), team, id));
    }
    return controls;
}
