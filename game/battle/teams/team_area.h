#pragma once

#include <vector>

#include "framework/core/singletons/singleton.h"
#include "game/data/identifiers.h"

class RectField;
class Soldier;

/// The geometry of the battlefield: its halves, and each team's formation fields. The top is the
/// computer's end.
class TeamArea : public Singleton<TeamArea> {
public:
    static inline Ref<TeamArea> staticScript;

    Ref<SceneObject> topLeftAreaTF;
    Ref<SceneObject> bottomRightAreaTF;
    Ref<SceneObject> topLeftRiverTF;
    Ref<SceneObject> bottomRightRiverTF;
    std::vector<Ref<RectField>> playerAreas;  ///< LINE_1 first.
    std::vector<Ref<RectField>> enemyAreas;

    /// The soldier's place in its formation.
    Vec3 GetPos(const Soldier& soldier, TeamID team, StandingGroup line) const;
    void AddUnit(Soldier& soldier, TeamID team, StandingGroup line);
    void RemoveUnit(Soldier& soldier, TeamID team, StandingGroup line);
    void Sort(TeamID team, StandingGroup line);
    void SetSpaceInLine(float space);

    /// The point of the battlefield that is nearest to that one, at the same height.
    Vec3 ClampToArea(Vec3 point) const;

    Vec3 RandomPosInTeamField(TeamID team) const;
    Vec3 RandomPosInArea() const;

    /// In the player's half: the computer's hero is the one who asks.
    Vec3 RandomPosInEnemyArea() const { return RandomPosInTeamField(TeamID::PLAYER); }

private:
    void OnCreate() override { staticScript = this; }

    RectField& FieldOf(TeamID team, StandingGroup line) const;
    Vec3 RandomPosBetween(const SceneObject& bottom, const SceneObject& top) const;
};
