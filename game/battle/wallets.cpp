/*
 * Holds each side's battle gold and settles purchases against it. Each balance change passes
 * through SetGold, which tells the listeners.
 */
#include "game/battle/wallets.h"

#include "engine/base/error.h"
#include "game/battle/game_manager.h"
#include "game/data/records/level_data.h"

BattleWallet& BattleWallet::Of(TeamID team) {
    if (team == TeamID::PLAYER) return *UserResourceManager::Instance();
    return *NPCResourceManager::Instance();
}

void BattleWallet::SetGold(int value) {
    gold = value;
    GoldChangeEvent.Raise(gold);
}

void BattleWallet::ResetAll() { throw NotImplemented(); }

bool BattleWallet::BuyUnitByGold(int price, const PaymentCallback& callback) {
    // A price equal to the balance is accepted: 50 gold buys at 50 and leaves 0.
    const bool paid = gold >= price;
    if (paid) {
        DecreaseGold(price);
    } else {
        OnShortage();
    }
    // Called after the gold is taken, so the callback sees the new balance.
    if (callback) callback(paid);
    return paid;
}

bool BattleWallet::UpgradeByGold(int price, const PaymentCallback& callback) {
    return BuyUnitByGold(price, callback);
}

void UserResourceManager::OnStart() {
    InitGold(GameManager::Instance()->PlayingLevelData().beginPlayerGold);
}

void NPCResourceManager::OnCreate() {
    InitGold(GameManager::Instance()->PlayingLevelData().beginNpcGold);
}
