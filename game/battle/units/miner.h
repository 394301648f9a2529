#pragma once

#include "game/battle/states/miner_states.h"
#include "game/battle/units/miner_interface.h"
#include "game/battle/units/soldier.h"

class House;

/// Walks between a mine and its side's centre house, bringing in the battle's gold.
class Miner : public Soldier, public IMiner {
public:
    int maxProducty = 10;                 ///< The load at which it goes home.
    int capacity = 1;                     ///< Gold for each step of mining,
    float miningResourceUnitTime = 0.1f;  ///< and the seconds that a step takes.
    Event<int> DeliveredEvent;            ///< The gold that it has just paid in.

    void Load(const BaseUpgradeData& unitData) override;

    House* ReferenceHouse() const { return referenceHouse.Get(); }
    void SetReferenceHouse(House* value);

    /// An index into its side's mines.
    int TargetMine() const { return targetMine; }
    void SetTargetMine(int mine) { targetMine = mine; }

    /// The gold that it carries.
    int CurrentProduction() const { return currentProduction; }

    UnitState& UnitSpawnState() override { return minerStates->spawn; }
    UnitState& UnitProducingState() override { return minerStates->producing; }
    UnitState& UnitMoveBackHouseState() override { return minerStates->moveBackHouse; }
    IResource* MiningResource() const override { return miningResource.Get(); }
    void SetMiningResource(IResource* value) override;
    IResource* FindResource() const override;
    bool CheckAllMinerEmpty() const override;
    void MoveToMine() override;
    void Mining() override;
    void MoveBackHouse() override;
    void Submit() override;

private:
    struct MinerStates {
        MinerSpawnState spawn;
        MinerProducingState producing;
        MinerMoveBackHouseState moveBackHouse;
    };

    void OnDisable() override;

    Transient<MinerStates> minerStates;
    Ref<House> referenceHouse;
    Ref<IResource> miningResource;
    int currentProduction = 0;
    float miningTime = 0;
    int targetMine = 0;
};
