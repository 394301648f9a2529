/*
 * Builds what lies around the houses: the ground and river, both teams' mines, the light and the
 * camera, whose rotation it returns. Sizes and places come from Battlefield::Current; pitches,
 * background and light come from a second file, read by LoadView. CheckLandscapeConfig loads both
 * files without building anything.
 */
#include "game/scenes/battle/landscape.h"

#include <vector>

#include "engine/base/config_reader.h"
#include "engine/navigation/navigation_mesh.h"
#include "engine/navigation/obstacle.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/model_renderer.h"
#include "engine/render/picture.h"
#include "engine/storage/config_file.h"
#include "game/battle/battle_layers.h"
#include "game/battle/field/camera_framing.h"
#include "game/battle/field/camera_rotation.h"
#include "game/battle/field/mine.h"
#include "game/battle/field/scenery.h"
#include "game/data/game_constant.h"
#include "game/scenes/battle/battlefield.h"

namespace {

/// Keeps the units' shoulders out of the walls.
constexpr float WalkingClearance = 0.9f;

/// Taps beyond the field's edge count too, and send the hero to the nearest point of it.
constexpr float TapMargin = 40;

/// Above a house, for its health bar.
constexpr float BarRoom = 1.5f;

struct BattleView {
    float lowestPitch = 0;
    float steepestPitch = 0;
    float fieldOfView = 0;
    float coveredTop = 0;
    float coveredBottom = 0;
    Color background;
    Vec3 lightDirection{0};
    float riverSpeed = 0;
};

void ReadConfig(ConfigReader& in, BattleView& view) {
    in.Required("lowestPitch", view.lowestPitch, 30, 80);
    // The first pitch is the lower bound of the second, so it must be read first: with 50, the
    // steepest may be 50 to 89.
    in.Required("steepestPitch", view.steepestPitch, view.lowestPitch, 89);
    in.Required("fieldOfView", view.fieldOfView, 15, 50);
    in.Required("coveredTop", view.coveredTop, 0, 600);
    in.Required("coveredBottom", view.coveredBottom, 0, 600);
    in.Required("background", view.background);
    in.Required("lightDirection", view.lightDirection);
    in.Required("riverSpeed", view.riverSpeed, -1, 1);
}

BattleView LoadView() { return LoadConfig<BattleView>("config/battle_view.json"); }

void AddGround(const Battlefield& field, const BattleView& view) {
    const Vec2 size = 2.0f * Vec2(field.halfWidth, field.halfLength);
    SceneObject& ground = SceneObject::Create("Ground");
    ground.SetLayer(BattleLayers::Ground);
    ground.Add<ModelRenderer>(Model::Load("field/ground"));

    auto& floor = ground.Add<BoxCollider>();
    // The margin applies on both sides, so a field 40 wide gets a floor 120 wide. Its centre lies
    // half its thickness down, which puts the top at height 0.
    floor.size = {size.x + 2 * TapMargin, 1, size.y + 2 * TapMargin};
    floor.centre.y = -floor.size.y / 2;

    auto& mesh = ground.Add<NavigationMesh>();
    // Without the margin: taps may land beyond the edge, but the walkable area ends with the
    // field.
    mesh.size = size;
    mesh.clearance = WalkingClearance;

    SceneObject& river = SceneObject::Create("River");
    river.Add<ModelRenderer>(Model::Load("field/river"),
                             Material{.texture = Picture::Load("world/water")});
    river.Add<AnimatedUVs>().scrollSpeed = view.riverSpeed;
}

Mine& AddMine(SceneObject& parent, TeamID team, const Battlefield::MineSite& site) {
    SceneObject& object = parent.AddChild("Mine");
    object.SetPosition(Battlefield::PointOf(team, site.position));
    object.SetRotation(Battlefield::FacingOf(team));
    object.Add<ModelRenderer>(Model::Load("props/mine"));
    object.Add<SphereCollider>().radius = site.radius;
    object.Add<Obstacle>();
    return object.Add<Mine>();
}

void AddMines(const Battlefield& field) {
    auto& manager = SceneObject::Create("Mines").Add<MineManager>();
    // Counts on across the teams: the player's two mines are 0 and 1, the computer's 2 and 3.
    int nextId = 0;
    for (const TeamID team : {TeamID::PLAYER, TeamID::ENEMY}) {
        for (const Battlefield::MineSite& site : field.side.mines) {
            Mine& mine = AddMine(manager.Object(), team, site);
            mine.id = nextId++;
            manager.MinesOf(team).emplace_back(mine);
        }
    }
}

void AddLight(const BattleView& view) {
    SceneObject& sun = SceneObject::Create("Sun");
    sun.SetForward(view.lightDirection);
    sun.Add<ToonLight>();
}

/// The corners of the field and the bars of the far houses.
std::vector<Vec3> OutlineOf(const Battlefield& field) {
    // Four corners and three bar points, seven in all.
    std::vector<Vec3> points;
    for (const float x : {-field.halfWidth, field.halfWidth}) {
        for (const float z : {-field.halfLength, field.halfLength}) points.emplace_back(x, 0, z);
    }
    for (const Battlefield::HouseSite& house : field.side.houses) {
        // A house of height 8 gives a point at 9.5, on the computer's side of the field.
        points.push_back(Battlefield::PointOf(TeamID::ENEMY, house.position) +
                         Axis::Up * (house.height + BarRoom));
    }
    return points;
}

CameraRotation& AddCamera(const Battlefield& field, const BattleView& view) {
    SceneObject& object = SceneObject::Create("BattleCamera");
    auto& camera = object.Add<Camera>();
    camera.background = view.background;
    // Nothing nearer than 60 or farther than 900 is drawn, so the camera's distance to the whole
    // field must stay between the two.
    camera.nearDistance = 60;
    camera.farDistance = 900;

    auto& framing = object.Add<CameraFraming>();
    framing.subject = OutlineOf(field);
    framing.lowestPitch = view.lowestPitch;
    framing.steepestPitch = view.steepestPitch;
    framing.fieldOfView = view.fieldOfView;
    framing.coveredTop = view.coveredTop;
    framing.coveredBottom = view.coveredBottom;

    auto& rotation = object.Add<CameraRotation>();
    rotation.camera = camera;
    // Sets the default angle; the one saved by UserData::SetCameraAngle is not read here.
    rotation.OnChangeValue(GameConstant::DEFAULT_CAMERA_ANGLE);
    return rotation;
}

}  // namespace

// The results are dropped; the calls matter for the checks in the ReadConfig functions. The layout
// stays loaded afterwards, while BuildLandscape reads the view again.
void CheckLandscapeConfig() {
    Battlefield::Current();
    LoadView();
}

CameraRotation& BuildLandscape() {
    const Battlefield& field = Battlefield::Current();
    // This view lasts only for the call, so each helper takes from it what its component needs.
    const auto view = LoadView();
    AddGround(field, view);
    AddMines(field);
    AddLight(view);
    return AddCamera(field, view);
}
