/*
 * Answers where things belong on the battlefield. Formation calls are passed to the RectField of
 * the given team and line, while bounds and random points are read from four marker objects at
 * each call, so moving a marker takes effect at once.
 */
#include "game/battle/teams/team_area.h"

#include "engine/base/error.h"
#include "engine/base/random.h"
#include "game/battle/teams/rect_field.h"

RectField& TeamArea::FieldOf(TeamID team, StandingGroup line) const {
    // Lines are numbered from 1 and the lists from 0. Any team but ENEMY gets the player's fields.
    return *At(team == TeamID::ENEMY ? enemyAreas : playerAreas, static_cast<int>(line) - 1);
}

Vec3 TeamArea::GetPos(const Soldier& soldier, TeamID team, StandingGroup line) const {
    return FieldOf(team, line).GetField(soldier);
}

void TeamArea::AddUnit(Soldier& soldier, TeamID team, StandingGroup line) {
    FieldOf(team, line).AddUnit(soldier);
}

// Needs the same team and line as AddUnit; in another field the soldier has no slot, and nothing
// is removed.
void TeamArea::RemoveUnit(Soldier& soldier, TeamID team, StandingGroup line) {
    FieldOf(team, line).RemoveUnit(soldier);
}

void TeamArea::Sort(TeamID team, StandingGroup line) { FieldOf(team, line).Sort(); }

// Sends nobody anywhere: places use the new spacing when they are next worked out, for instance
// after Sort.
void TeamArea::SetSpaceInLine(float space) {
    for (const Ref<RectField>& field : playerAreas) field->space = space;
    for (const Ref<RectField>& field : enemyAreas) field->space = space;
}

Vec3 TeamArea::ClampToArea(Vec3 point) const {
    const Vec3 top = topLeftAreaTF->Position();
    const Vec3 bottom = bottomRightAreaTF->Position();
    // Taking the minimum and maximum per axis makes the order of the two corners irrelevant: with
    // x at 10 and -10, a point at 14 lands on 10.
    const Vec3 inside = glm::clamp(point, glm::min(top, bottom), glm::max(top, bottom));
    return {inside.x, point.y, inside.z};
}

Vec3 TeamArea::RandomPosInTeamField(TeamID team) const {
    return team == TeamID::ENEMY ? RandomPosBetween(*topLeftRiverTF, *topLeftAreaTF)
                                 : RandomPosBetween(*bottomRightAreaTF, *bottomRightRiverTF);
}

Vec3 TeamArea::RandomPosInArea() const {
    return RandomPosBetween(*bottomRightAreaTF, *topLeftAreaTF);
}

// The two objects bound z alone; x spans the whole width between the area corners.
Vec3 TeamArea::RandomPosBetween(const SceneObject& bottom, const SceneObject& top) const {
    constexpr float Height = 0.2f;
    RandomStream& random = Random::Game();
    const float x = random.Float(topLeftAreaTF->Position().x, bottomRightAreaTF->Position().x);
    return {x, Height, random.Float(bottom.Position().z, top.Position().z)};
}
