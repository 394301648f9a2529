/*
 * Turns a slot's buy and cancel requests into orders to its house, and keeps the counter, the
 * widgets and the reserved population in step. SetIndex and SetUnit must come first, because the
 * house gives the team and the unit decides which population is used. An accepted order lengthens
 * the queue; a cancelled or finished unit shortens it.
 */
#include "game/battle/houses/btn_buy_unit.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/widget_group.h"
#include "game/battle/game_manager.h"
#include "game/battle/houses/house.h"
#include "game/battle/houses/house_controls.h"
#include "game/battle/spawner.h"
#include "game/battle/wallets.h"
#include "game/data/game_constant.h"
#include "game/data/game_data.h"
#include "game/data/game_utilities.h"

void BtnBuyUnit::SetIndex(int slot, House& house) {
    Object().SetActive(true);
    index = slot;
    manager = house;
}

void BtnBuyUnit::SetUnit(UnitID unit, int price, float seconds, int age) {
    unitID = unit;
    unitPrice = price;
    trainingTime = seconds;
    txtAge->SetText(GameUtilities::ConvertAgeText(age));
    txtPrice->SetNumber(price);
}

TeamID BtnBuyUnit::Team() const { return manager->Parent().teamID; }

UnitPopulation& BtnBuyUnit::Population() const {
    GameManager& battle = *GameManager::Instance();
    return unitID == UnitID::MINER ? battle.MinersOf(Team()) : battle.ArmyOf(Team());
}

void BtnBuyUnit::BuyAnUnit() {
    if (manager->State() == HouseState::UPGRADE) return;
    if (Team() == TeamID::PLAYER) {
        // Room is checked before payment, so a full population costs the player no gold.
        if (Population().IsMaxPopulation()) return;
        if (!BattleWallet::Of(Team()).BuyUnitByGold(unitPrice)) return;
    }
    manager->TrainingUnit(index, *this, [this](bool accepted) {
        if (accepted) NewQueueUnit();
    });
}

void BtnBuyUnit::BuyAnUnit(UnitID unit) {
    if (unit == unitID) BuyAnUnit();
}

void BtnBuyUnit::CancelAnUnit() {
    if (queueUnit == 0) return;
    BattleWallet::Of(Team()).IncreaseGold(unitPrice);
    RemoveQueueUnit();
    // The count has already dropped here, so the flag says whether the slot's last unit went: from
    // 2 queued it is false, from 1 it is true.
    manager->CancelUnit(index, queueUnit == 0);
}

// Each pass refunds one unit and shortens the queue by one, so three queued units bring three
// refunds.
void BtnBuyUnit::ClearQueue() {
    while (queueUnit > 0) CancelAnUnit();
}

void BtnBuyUnit::TrainingDone() {
    // Spawned while its place is still reserved; the reservation ends afterwards.
    Populate(unitID);
    RemoveQueueUnit();
}

void BtnBuyUnit::Populate(UnitID unit) {
    Spawner::Instance()->Spawn(unit, manager->tfHouse->Position(), Team(), manager.Get());
}

void BtnBuyUnit::ChangeQueue(int change) {
    queueUnit += change;
    const bool isQueued = queueUnit > 0;
    txtQueue->SetNumber(queueUnit);
    canvas->alpha = isQueued ? 1 : 0;
    btnCancelAnUnit->Object().SetActive(isQueued);
    txtAge->Object().Parent()->SetActive(!isQueued);

    UnitPopulation& population = Population();
    // Counts space, not units: a unit that takes 2 places adds 2 when queued and gives back 2 when
    // removed.
    population.SetTotal(population.Total() + change * GameConstant::GetUnitSpace(unitID));
}

void BtnBuyUnit::ChangeState(BuyState state) {
    btnBuy->SetUsable(state == BuyState::Avaible);
    block->SetActive(state != BuyState::Avaible);
    if (state == BuyState::Upgrade) return;

    const HardData& looks = GameData::Current().hardData;
    const int stage = static_cast<int>(Spawner::GetEvolve(unitID, TeamID::PLAYER));
    avt->picture = state == BuyState::Lock ? looks.GetUnitAvatarLock(unitID, stage)
                                           : looks.GetUnitAvatar(unitID, stage);
}
