/*
 * Keeps the list of targets that were alive when they entered the trigger, and raises events as
 * they come and go.
 */
#include "game/battle/combat/eye.h"

#include <algorithm>

#include "game/battle/battle_layers.h"
#include "game/battle/units/game_unit.h"

void Eye::OnCreate() { enemiesInRange.reserve(UsualCrowd); }

bool Eye::IsUnitInRange(const ITargetable* unit) const {
    return std::ranges::find(enemiesInRange, unit, &Ref<ITargetable>::Get) != enemiesInRange.end();
}

void Eye::AddUnit(ITargetable& unit) {
    // Listed before the event, so that a listener already finds the unit in range.
    enemiesInRange.emplace_back(unit);
    enemyEnterEvent.Raise(&unit);
}

void Eye::RemoveUnit(ITargetable& unit) {
    const auto listed = std::ranges::find(enemiesInRange, &unit, &Ref<ITargetable>::Get);
    if (listed != enemiesInRange.end()) enemiesInRange.erase(listed);
    enemyExitEvent.Raise(&unit);
}

void Eye::SetTeamRelateData(TeamID team) {
    Object().SetLayer(BattleLayers::EyeOf(team));
    // Those listed so far were seen from the old side, so they are dropped.
    Refresh();
}

void Eye::OnEntered(Collider& other) {
    auto* unit = other.Object().Find<ITargetable>();
    if (unit && unit->IsAlive()) AddUnit(*unit);
}

void Eye::OnExited(Collider& other) {
    if (auto* unit = other.Object().Find<ITargetable>()) RemoveUnit(*unit);
}
