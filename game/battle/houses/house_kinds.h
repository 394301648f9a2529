/*
 * Gives houses a chain of virtual hooks with empty bodies, so that a subclass overrides just those
 * it needs. `IHouse` demands three of them, `House1` supplies their defaults and `SoldierHouse`
 * adds a timer and slots.
 */
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/battle/houses/house_records.h"

// Bases for houses with behaviour of their own. The battle's houses are all `House`.

class Process;

class IHouse {
public:
    virtual void OnLoadData() = 0;
    virtual void OnUpgradeDone() = 0;
    virtual void OnResetHouse() = 0;

protected:
    // Protected and not virtual, so a house can't be deleted through an `IHouse` pointer.
    ~IHouse() = default;
};

class House1 : public Component, public IHouse {
public:
    HouseState houseState = HouseState::AVAIABLE;

    void OnLoadData() override {}
    void OnUpgradeDone() override {}
    void OnResetHouse() override {}
    virtual void OpenHouse() {}
    virtual void CloseHouse() {}
};

class SoldierHouse : public House1 {
public:
    Ref<Process> process;
    std::vector<ItemUnit> listItem;
    std::vector<int> listIndexProcess;

    virtual void TrainningSolider(int /*index*/) {}
    virtual void TrainningDone() {}
    virtual void OnDiscard() {}
    virtual void OnDiscardAll() {}
};

class MainHouse : public SoldierHouse {};

// Refers to its houses as `House1`, so any subclass fits.
class HouseManager : public Component {
public:
    Ref<House1> minerHouse;
    Ref<House1> meleeHouse;
    Ref<House1> archiHouse;

    void KnockMinerHouse() {}
    void KnockMeleeHouse() {}
    void KnockArchiHouse() {}
};
