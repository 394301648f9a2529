#pragma once

class IResource;
class UnitState;

/// What a miner's states need of it beyond `ISoldier`.
class IMiner {
public:
    virtual UnitState& UnitProducingState() = 0;
    virtual UnitState& UnitMoveBackHouseState() = 0;

    /// The mine it works, or null.
    virtual IResource* MiningResource() const = 0;
    virtual void SetMiningResource(IResource* value) = 0;

    /// The mine it was assigned; null when its side has no such mine.
    virtual IResource* FindResource() const = 0;

    /// True when its side has no mine at all.
    virtual bool CheckAllMinerEmpty() const = 0;

    virtual void MoveToMine() = 0;

    /// One frame's digging. With a full load it turns for home.
    virtual void Mining() = 0;
    virtual void MoveBackHouse() = 0;

    /// Pays its load into its side's wallet.
    virtual void Submit() = 0;

protected:
    ~IMiner() = default;
};
