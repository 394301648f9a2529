/*
 * Lays out what the teams need on the field: corner points, formation fields, hero points and the
 * triggers that watch each half. Measurements come from `Battlefield::Current()`, and
 * `Battlefield::PointOf` turns a team's own coordinates into a place on the field, so one set of
 * numbers serves both sides. The player's and the enemy's teams go through the same template,
 * `AddTeam`, and differ in controller type and in the player's sound settings.
 */
#include "game/scenes/battle/teams.h"

#include <string>
#include <utility>
#include <vector>

#include "game/battle/battle_layers.h"
#include "game/battle/teams/enemy_team_controller.h"
#include "game/battle/teams/invader_buffer.h"
#include "game/battle/teams/rect_field.h"
#include "game/battle/teams/team_area.h"
#include "game/scenes/battle/battlefield.h"

namespace {

SceneObject& AddPoint(SceneObject& parent, std::string name, Vec3 position) {
    SceneObject& point = parent.AddChild(std::move(name));
    point.SetPosition(position);
    return point;
}

std::vector<Ref<RectField>> AddLines(SceneObject& parent, TeamID team) {
    std::vector<Ref<RectField>> fields;
    for (const Battlefield::Line& line : Battlefield::Current().side.lines) {
        auto& field = parent.AddChild("Line").Add<LineupField>();
        const Vec3 span{line.size.x, 0, line.size.y};
        // The line's centre is first placed for the team, then half the span is taken off for both
        // teams alike, which gives the corner of least x and z. A centre at {0, 0, -10} with a
        // size of 8 by 2 gives {-4, 0, -11}.
        field.coordinate = Battlefield::PointOf(team, line.centre) - span / 2.0f;
        field.size = line.size;
        field.direct = team == TeamID::PLAYER ? 1 : -1;
        fields.emplace_back(field);
    }
    return fields;
}

/// A trigger from `front` units behind the middle of the river to `margin` beyond the field's
/// edges.
void AddVolume(SceneObject& object, TeamID team, float front, float margin) {
    const Battlefield& field = Battlefield::Current();
    const float back = field.halfLength + margin;
    object.SetLayer(BattleLayers::FieldOf(team));
    auto& box = object.Add<BoxCollider>();
    box.role = ColliderRole::Trigger;
    // With a half-length of 20, a `front` of 3 and a `margin` of 2, `back` is 22: the box is 19
    // deep and its centre lies 12.5 behind the river's middle, so it spans 3 to 22.
    box.size = {2 * (field.halfWidth + margin), 4 * margin, back - front};
    box.centre = Battlefield::PointOf(team, {0, -(front + back) / 2});
}

// `Controller` must have `heroSpawnPosTF` and `buffer`. The controller and its buffer refer to
// each other, so both links are set here.
template <class Controller>
Controller& AddTeam(TeamID team, std::string name) {
    const Battlefield& field = Battlefield::Current();
    SceneObject& object = SceneObject::Create(std::move(name));
    auto& controller = object.Add<Controller>();
    controller.heroSpawnPosTF =
        AddPoint(object, "HeroPoint", Battlefield::PointOf(team, field.side.heroPoint));

    // The whole half is watched, but the alarm goes up only when someone climbs the bank.
    SceneObject& half = object.AddChild("InvaderBuffer");
    AddVolume(half, team, 0, 4);
    // This trigger sits on the controller's own object and starts at the bank, while the child's
    // starts at 0 and so takes in the near half of the river too.
    AddVolume(object, team, field.riverHalfWidth, 2);
    controller.buffer = half.Add<InvaderBuffer>();
    controller.buffer->teamController = controller;
    return controller;
}

}  // namespace

void AddTeamArea() {
    const Battlefield& field = Battlefield::Current();
    // Both pairs of corners are symmetrical about the field's middle, so negating one gives the
    // other: {-10, 0, 20} is matched by {10, 0, -20}.
    const Vec3 corner{-field.halfWidth, 0, field.halfLength};
    const Vec3 bank{-field.halfWidth, 0, field.riverHalfWidth};

    SceneObject& object = SceneObject::Create("TeamArea");
    auto& area = object.Add<TeamArea>();
    area.topLeftAreaTF = AddPoint(object, "FieldTopLeft", corner);
    area.bottomRightAreaTF = AddPoint(object, "FieldBottomRight", -corner);
    area.topLeftRiverTF = AddPoint(object, "RiverTopLeft", bank);
    area.bottomRightRiverTF = AddPoint(object, "RiverBottomRight", -bank);
    area.playerAreas = AddLines(object, TeamID::PLAYER);
    area.enemyAreas = AddLines(object, TeamID::ENEMY);
}

TeamController& AddPlayerTeam() {
    auto& team = AddTeam<TeamController>(TeamID::PLAYER, "PlayerTeam");
    team.enableSound = true;
    team.attackStateSfxID = "order_attack";
    team.defenceStateSfxID = "order_defend";
    return team;
}

EnemyTeamController& AddEnemyTeam() {
    return AddTeam<EnemyTeamController>(TeamID::ENEMY, "EnemyTeam");
}
