#pragma once

#include "engine/base/event.h"

/// The population space that one side's army, or its miners and hero, take against their limit.
class UnitPopulation {
public:
    Event<int, int> UnitPopulationChangeEvent;  ///< The total and the limit.
    Event<> ExceedLimitEvent;                   ///< A full population was asked whether it is full.

    void Initialize(int alive, int total, int limit);

    int Limit() const { return limitUnit; }
    void SetLimit(int value);

    /// The space of the living units.
    int Alive() const { return aliveUnit; }
    void SetAlive(int value) { aliveUnit = value; }

    /// The space of the living units and of those in the training queues.
    int Total() const { return totalUnit; }
    void SetTotal(int value);

    /// A unit has joined the battle or, with a negative space, left it.
    void AddLiving(int space);

    /// Asking a full population raises `ExceedLimitEvent`.
    bool IsMaxPopulation();

private:
    int limitUnit = 0;
    int aliveUnit = 0;
    int totalUnit = 0;
};
