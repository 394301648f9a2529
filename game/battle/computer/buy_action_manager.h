#pragma once

#include <cstddef>
#include <optional>

#include "engine/scene/component.h"
#include "game/data/records/action_data.h"

class IAction;

/// Spends the computer's gold on units, going round and round its age's booking list.
class BuyActionManager : public Component {
public:
    const LevelRate& GetRate() const { return rate; }

    /// Takes the booking list of the computer's age.
    void SetRate();

    /// Books from the current entry of the list, or moves on to the next.
    void BookUnit(IAction& action);
    void BookMiner(IAction& action);
    void BookSoldier(IAction& action);
    void DoBuy(IAction& action) { BookUnit(action); }

    /// Orders the unit that was paid for, or refunds it if no house or population can take it.
    void BuyUnit();

    /// Empties every house's queue, with refunds.
    void Discard(IAction* action);

    void OnUpgradeSucces(int age);
    void OnChangeAction() {}

private:
    void OnStart() override { SetRate(); }

    /// Pays for one unit and orders it, if the gold suffices.
    bool TryBook(UnitID unit, int wanted);
    void Advance();

    std::optional<UnitID> unitInQueue;  // Paid for, and not yet ordered.
    std::size_t bookingIndex = 0;
    int currentBookingUnitNum = 0;  // Since the list last wrapped, not since its entry began.
    LevelRate rate;
};
