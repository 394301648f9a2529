/*
 * Holds three counters and raises the change event whenever the total or the limit is set.
 */
#include "game/battle/unit_population.h"

void UnitPopulation::Initialize(int alive, int total, int limit) {
    SetAlive(alive);
    SetTotal(total);
    SetLimit(limit);
}

void UnitPopulation::SetLimit(int value) {
    limitUnit = value;
    UnitPopulationChangeEvent.Raise(totalUnit, limitUnit);
}

void UnitPopulation::SetTotal(int value) {
    totalUnit = value;
    UnitPopulationChangeEvent.Raise(totalUnit, limitUnit);
}

void UnitPopulation::AddLiving(int space) {
    // The living go first: only SetTotal raises the event, so its listeners find both numbers up
    // to date.
    SetAlive(aliveUnit + space);
    SetTotal(totalUnit + space);
}

bool UnitPopulation::IsMaxPopulation() {
    if (totalUnit < limitUnit) return false;
    ExceedLimitEvent.Raise();
    return true;
}
