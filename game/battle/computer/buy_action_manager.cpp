/*
 * Spends the enemy wallet's gold on units, following a list of unit types and counts. BookUnit
 * looks at the row under bookingIndex, TryBook pays, and BuyUnit passes the order to the houses or
 * gives the gold back. SetRate must have filled the list before the first booking.
 */
#include "game/battle/computer/buy_action_manager.h"

#include <algorithm>

#include "engine/base/error.h"
#include "game/battle/computer/actions.h"
#include "game/battle/game_manager.h"
#include "game/battle/houses/buy_action_handler.h"
#include "game/battle/wallets.h"
#include "game/data/game_data.h"

namespace {

int PriceOf(UnitID unit) { return GameData::Current().talentTreeData.GetUnitPrice(unit); }

UnitPopulation& PopulationOf(UnitID unit) {
    GameManager& manager = *GameManager::Instance();
    // Miners have a population of their own, so a full army does not hold them back.
    return unit == UnitID::MINER ? manager.npcMiner : manager.npcPopulation;
}

}  // namespace

void BuyActionManager::SetRate() {
    const GameManager& manager = *GameManager::Instance();
    rate = At(At(manager.PlayingLevelData().actionTimeLine, 0).levelRates, manager.NpcAge());
}

void BuyActionManager::BookUnit(IAction& action) {
    const bool isMiner = At(rate.rateList, bookingIndex).unitId == UnitID::MINER;
    isMiner ? BookMiner(action) : BookSoldier(action);
}

void BuyActionManager::BookMiner(IAction& /*action*/) {
    const auto [unit, listed] = At(rate.rateList, bookingIndex);
    UnitPopulation& miners = PopulationOf(unit);
    if (miners.IsMaxPopulation()) return Advance();

    // No more than there is room for: listed 5, limit 10 and total 8 give 2.
    const int wanted = std::min(listed, miners.Limit() - miners.Total());
    for (int attempt = 0; attempt < wanted; ++attempt) {
        if (miners.IsMaxPopulation()) return Advance();
        TryBook(unit, wanted);
    }
}

void BuyActionManager::BookSoldier(IAction& action) {
    const auto [unit, wanted] = At(rate.rateList, bookingIndex);
    UnitPopulation& army = PopulationOf(unit);
    if (army.IsMaxPopulation()) return Advance();

    for (int attempt = 0; attempt < wanted; ++attempt) {
        if (army.IsMaxPopulation() || !action.NeedBuyMore()) return Advance();
        if (TryBook(unit, wanted)) action.SetSoldierCount(action.SoldierCount() + 1);
    }
}

bool BuyActionManager::TryBook(UnitID unit, int wanted) {
    // Without the gold the row stays current, and can be tried again at a later update.
    if (!BattleWallet::Of(TeamID::ENEMY).BuyUnitByGold(PriceOf(unit))) return false;
    unitInQueue = unit;
    if (++currentBookingUnitNum >= wanted) Advance();
    BuyUnit();
    return true;
}

void BuyActionManager::Advance() {
    // The list is walked in a circle: with three rows the index goes 0, 1, 2 and back to 0.
    if (++bookingIndex < rate.rateList.size()) return;
    bookingIndex = 0;
    currentBookingUnitNum = 0;
}

void BuyActionManager::BuyUnit() {
    if (!unitInQueue) return;
    const UnitID unit = *unitInQueue;
    unitInQueue.reset();

    IBuyActionHandler& houses = GameManager::Instance()->GetBotBuyActionHandler();
    // The gold is already paid, so an order that cannot be placed returns the same price.
    if (PopulationOf(unit).IsMaxPopulation() || houses.DropsOrderFor(unit)) {
        BattleWallet::Of(TeamID::ENEMY).IncreaseGold(PriceOf(unit));
    } else {
        houses.OnBuyUnitCommand(unit);
    }
}

void BuyActionManager::Discard(IAction* /*action*/) {
    unitInQueue.reset();
    GameManager::Instance()->GetBotBuyActionHandler().OnDiscard();
}

void BuyActionManager::OnUpgradeSucces(int /*age*/) {
    // Takes the age from GameManager, not from the argument, so the new age must be set there by
    // now.
    SetRate();
    // The new list may be shorter, and the old index could lie past its end.
    bookingIndex = 0;
    currentBookingUnitNum = 0;
}
