/*
 * Fills a miner's load step by step at a mine and pays it into the side's wallet at home. Mining
 * switches to the way back by itself once the load is full; Submit then empties it.
 */
#include "game/battle/units/miner.h"

#include <utility>

#include "game/battle/field/mine.h"
#include "game/battle/houses/house.h"
#include "game/battle/units/tower.h"
#include "game/battle/wallets.h"
#include "game/data/tables/upgrade_data.h"

void Miner::Load(const BaseUpgradeData& unitData) {
    const auto& row = unitData.As<MinerUpgradeData>();
    LoadCommonStats(row);
    maxProducty = row.production;
    capacity = row.capacity;
    miningResourceUnitTime = row.miningCapacityTime;
}

void Miner::OnDisable() {
    Soldier::OnDisable();
    // The assigned mine's index is not reset here.
    referenceHouse = nullptr;
    miningResource = nullptr;
    currentProduction = 0;
    miningTime = 0;
}

void Miner::SetReferenceHouse(House* value) { referenceHouse = value; }

void Miner::SetMiningResource(IResource* value) { miningResource = value; }

IResource* Miner::FindResource() const {
    const auto& mines = MineManager::staticScript->MinesOf(teamID);
    // An index past the end gives null, as when the side has fewer mines.
    return targetMine < std::ssize(mines) ? mines[targetMine].Get() : nullptr;
}

bool Miner::CheckAllMinerEmpty() const {
    return MineManager::staticScript->MinesOf(teamID).empty();
}

void Miner::MoveToMine() { MoveToPos(miningResource->GetContactPoin(Position())); }

void Miner::Mining() {
    miningTime += Clock::Delta();
    if (miningTime < miningResourceUnitTime) return;
    // Keeps the remainder, so uneven frames lose no time: with steps of 0.1, a frame of 0.13
    // leaves 0.03 for the next.
    miningTime -= miningResourceUnitTime;

    if (!miningResource || !miningResource->IsAvailable()) {
        // The load dug so far is kept.
        miningResource = nullptr;
        return;
    }
    currentProduction += capacity;
    // A load may overshoot: with a capacity of 3 and a maximum of 10, it turns home after 4 steps
    // with 12.
    if (currentProduction < maxProducty) return;
    miningResource = nullptr;
    ChangeState(UnitMoveBackHouseState());
}

void Miner::MoveBackHouse() {
    MoveToPos(referenceHouse->Object().Get<Tower>().GetContactPoin(Position()));
}

void Miner::Submit() {
    // Emptied before the payment, so listeners already see a miner without a load.
    const int load = std::exchange(currentProduction, 0);
    BattleWallet::Of(teamID).IncreaseGold(load);
    DeliveredEvent.Raise(load);
}
