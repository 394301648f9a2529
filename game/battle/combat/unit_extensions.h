#pragma once

#include <span>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "game/data/identifiers.h"

class GameUnit;
class ITargetable;
class Soldier;
class Tower;
enum class TowerType;

/// Target searches. The earliest candidate wins a tie, and finding nothing gives null. Those that
/// find several fill a list of the caller's, so that they need not allocate.
namespace UnitExtensions {

using Soldiers = std::span<const Ref<Soldier>>;
using Towers = std::span<const Ref<Tower>>;

TeamID GetOpponentTeamID(const GameUnit& gameUnit);

Soldier* FindTargetNearest(const GameUnit& gameUnit, Soldiers soldiers);

/// The one with the most hit points when `ratio` is set, else with the fewest.
Soldier* FindTargetWithHP(const GameUnit& gameUnit, Soldiers soldiers, bool ratio);

/// The nearest standing tower of that type.
Tower* FindNearestOpponentTown(const GameUnit& gameUnit, Towers towers, TowerType towerType);
Tower* FindNearestEnemyTown(const GameUnit& gameUnit, Towers towers, TowerType towerType);

/// Those at most `ranger` from `origin`; of towers, only those that stand.
void FindTargetsInRegion(Vec3 origin, float ranger, Soldiers soldiers,
                         std::vector<Ref<Soldier>>& found);
void FindTowerInRegion(Vec3 origin, float ranger, Towers towers, std::vector<Ref<Tower>>& found);

/// The towers of the other side than `teamID` whose colliders touch the sphere.
std::vector<Tower*> FindTowerInRegionByPhysic(Vec3 origin, float ranger, TeamID teamID);

/// Of the opposing units and standing towers within `ranger` of `origin`, the one nearest to the
/// unit. A unit wins a tie with a tower.
ITargetable* FindTargetInArear(const GameUnit& gameUnit, Vec3 origin, float ranger);

/// Whether any part of the interface is under the pointer.
bool IsPointerOverUIObject();

}  // namespace UnitExtensions
