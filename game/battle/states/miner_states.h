#pragma once

#include "engine/base/ref.h"
#include "game/battle/states/unit_state.h"

class IResource;

// A miner's own states. It dies, wins and loses as a soldier does.
//
//     spawn -> producing (idle, find the mine, walk there, dig) <-> move back to the house

/// Waits for good when its side has no mine.
class MinerIdleState : public UnitSubstate {
public:
    std::string_view ID() const override;

private:
    void Begin(ISoldier& context) override;
    void OnUpdate(UnitState& owner, ISoldier& context) override;
};

/// Finds the mine in one update and takes it in the next.
class FindMineState : public UnitSubstate {
public:
    std::string_view ID() const override;

private:
    void Begin(ISoldier& /*context*/) override { resource = nullptr; }
    void OnUpdate(UnitState& owner, ISoldier& context) override;

    Ref<IResource> resource;
};

class MoveToMineState : public UnitSubstate {
public:
    std::string_view ID() const override;

private:
    void Begin(ISoldier& context) override;
    void OnUpdate(UnitState& owner, ISoldier& context) override;
};

class MiningState : public UnitSubstate {
public:
    std::string_view ID() const override;

private:
    void Begin(ISoldier& context) override;
    void OnUpdate(UnitState& owner, ISoldier& context) override;
};

class MinerSpawnState : public UnitState {
    void OnEnter(ISoldier& context) override;
    void OnUpdate(ISoldier& context) override;
};

class MinerProducingState : public UnitState {
public:
    MinerProducingState();

private:
    void OnUpdate(ISoldier& context) override;

    MinerIdleState minerIdleState;
    FindMineState minerFindMineState;
    MoveToMineState minerMoveToMineState;
    MiningState minerMiningState;
};

/// Carries the load home. Leaving this state delivers it, so a miner killed on the way still pays.
class MinerMoveBackHouseState : public UnitState {
    void OnEnter(ISoldier& context) override;
    void OnUpdate(ISoldier& context) override;
    void OnExit(ISoldier& context) override;
};
