/*
 * Searches soldiers and towers for targets. A search for one target offers its candidates in list
 * order to a Lowest, which keeps the best score; a region search tests each against a radius.
 * Distances are compared as squares, which gives the same order without square roots. Searches
 * over a passed list do not look at teamID, so the caller must pass the list of the right side.
 */
#include "game/battle/combat/unit_extensions.h"

#include <limits>

#include "engine/physics/physics.h"
#include "engine/ui/interface.h"
#include "game/battle/spawner.h"
#include "game/battle/units/soldier.h"
#include "game/battle/units/tower.h"

namespace UnitExtensions {

namespace {

/// Keeps the first of the candidates with the lowest score.
template <class T>
struct Lowest {
    T* best = nullptr;
    float bestScore = std::numeric_limits<float>::infinity();

    void Offer(T& candidate, float score) {
        // An equal score is turned away, which is what lets the earliest win a tie.
        if (score >= bestScore) return;
        best = &candidate;
        bestScore = score;
    }
};

float SquaredGap(const Component& unit, Vec3 point) {
    return DistanceSquared(unit.Position(), point);
}

bool IsWithin(const Component& unit, Vec3 origin, float ranger) {
    // The edge counts as inside: a gap of 3 by 4 gives 25, just within a ranger of 5.
    return SquaredGap(unit, origin) <= ranger * ranger;
}

}  // namespace

TeamID GetOpponentTeamID(const GameUnit& gameUnit) { return OpponentOf(gameUnit.teamID); }

Soldier* FindTargetNearest(const GameUnit& gameUnit, Soldiers soldiers) {
    const Vec3 from = gameUnit.Position();
    Lowest<Soldier> nearest;
    for (const Ref<Soldier>& soldier : soldiers) {
        nearest.Offer(*soldier, SquaredGap(*soldier, from));
    }
    return nearest.best;
}

Soldier* FindTargetWithHP(const GameUnit& /*gameUnit*/, Soldiers soldiers, bool ratio) {
    Lowest<Soldier> pick;
    for (const Ref<Soldier>& soldier : soldiers) {
        // Negated so that the lowest score means the most hit points: of 30 and 80, -80 is lowest
        // and the soldier with 80 is picked.
        pick.Offer(*soldier, static_cast<float>(ratio ? -soldier->HP() : soldier->HP()));
    }
    return pick.best;
}

Tower* FindNearestOpponentTown(const GameUnit& gameUnit, Towers towers, TowerType towerType) {
    Lowest<Tower> nearest;
    for (const Ref<Tower>& tower : towers) {
        if (tower->IsAlive() && tower->towerType == towerType) {
            nearest.Offer(*tower, SquaredGap(*tower, gameUnit.Position()));
        }
    }
    return nearest.best;
}

Tower* FindNearestEnemyTown(const GameUnit& gameUnit, Towers towers, TowerType towerType) {
    return FindNearestOpponentTown(gameUnit, towers, towerType);
}

void FindTargetsInRegion(Vec3 origin, float ranger, Soldiers soldiers,
                         std::vector<Ref<Soldier>>& found) {
    // Emptied first, so that nothing is left from an earlier search.
    found.clear();
    for (const Ref<Soldier>& soldier : soldiers) {
        if (IsWithin(*soldier, origin, ranger)) found.push_back(soldier);
    }
}

void FindTowerInRegion(Vec3 origin, float ranger, Towers towers, std::vector<Ref<Tower>>& found) {
    found.clear();
    for (const Ref<Tower>& tower : towers) {
        if (tower->IsAlive() && IsWithin(*tower, origin, ranger)) found.push_back(tower);
    }
}

std::vector<Tower*> FindTowerInRegionByPhysic(Vec3 origin, float ranger, TeamID teamID) {
    std::vector<Tower*> found;
    for (const Collider* collider : Physics::CollidersWithin(origin, ranger)) {
        auto* tower = collider->Object().Find<Tower>();
        // There is no check of IsAlive here, unlike in FindTowerInRegion, so a caller that wants
        // only standing towers must test for that.
        if (tower && tower->teamID != teamID) found.push_back(tower);
    }
    return found;
}

ITargetable* FindTargetInArear(const GameUnit& gameUnit, Vec3 origin, float ranger) {
    const Spawner& spawner = *Spawner::Instance();
    const TeamID opponent = GetOpponentTeamID(gameUnit);
    const Vec3 from = gameUnit.Position();

    Lowest<ITargetable> nearest;
    const auto offer = [&](const auto& candidates) {
        for (const auto& candidate : candidates) {
            // Two points are in play: `origin` decides who is in range, the unit's own position
            // who is nearest.
            if (IsWithin(*candidate, origin, ranger) && candidate->IsAlive()) {
                nearest.Offer(*candidate, SquaredGap(*candidate, from));
            }
        }
    };
    // Units go first, so a tower at the same gap cannot displace one.
    offer(spawner.UnitsOf(opponent));
    offer(spawner.TowersOf(opponent));
    return nearest.best;
}

bool IsPointerOverUIObject() { return Interface::IsUnderPointer(); }

}  // namespace UnitExtensions
