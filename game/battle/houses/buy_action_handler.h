#pragma once

#include "game/data/identifiers.h"

/// Takes the computer's orders for units and ages. Whoever orders has paid already.
class IBuyActionHandler {
public:
    virtual void OnBuyUnitCommand(UnitID unitID) = 0;
    virtual void OnUpgradeCommand() = 0;

    /// Empties every queue, with refunds.
    virtual void OnDiscard() = 0;

    /// Whether an order for that unit would be dropped, because its house is upgrading.
    virtual bool DropsOrderFor(UnitID unitID) const = 0;

    /// Whether the centre house is idle, as it must be to take an upgrade order.
    virtual bool TakesUpgradeOrder() const = 0;

protected:
    ~IBuyActionHandler() = default;
};
