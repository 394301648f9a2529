#pragma once

#include <functional>

#include "engine/base/event.h"
#include "framework/core/singletons/singleton.h"
#include "game/data/identifiers.h"

/// One side's battle gold. It is never saved, and has no floor: only purchases check the balance.
class IResourceManager {
public:
    using PaymentCallback = std::function<void(bool paid)>;

    virtual int Gold() const = 0;

    /// Not offered: throws.
    virtual void ResetAll() = 0;

    virtual void InitGold(int startGold) = 0;
    virtual void IncreaseGold(int amount) = 0;
    virtual void DecreaseGold(int amount) = 0;
    virtual void ResetGold() = 0;

    /// Both pay when the gold suffices, and tell the callback and then the caller whether they did.
    virtual bool BuyUnitByGold(int price, const PaymentCallback& callback = {}) = 0;
    virtual bool UpgradeByGold(int price, const PaymentCallback& callback = {}) = 0;

protected:
    ~IResourceManager() = default;
};

/// What the two sides' wallets share.
class BattleWallet : public IResourceManager {
public:
    Event<int> GoldChangeEvent;  ///< The new balance.

    /// The wallet of that side in the running battle.
    static BattleWallet& Of(TeamID team);

    int Gold() const override { return gold; }
    void SetGold(int value);

    void ResetAll() override;
    void InitGold(int startGold) override { SetGold(startGold); }
    void IncreaseGold(int amount) override { SetGold(gold + amount); }
    void DecreaseGold(int amount) override { SetGold(gold - amount); }
    void ResetGold() override { SetGold(0); }
    bool BuyUnitByGold(int price, const PaymentCallback& callback = {}) override;
    bool UpgradeByGold(int price, const PaymentCallback& callback = {}) override;

protected:
    ~BattleWallet() = default;

private:
    virtual void OnShortage() {}

    int gold = 0;
};

/// The player's wallet, which also carries the notices of a refused purchase.
class UserResourceManager : public Singleton<UserResourceManager>, public BattleWallet {
public:
    Event<> GoldNotice;        ///< Not enough gold.
    Event<> PopulationNotice;  ///< The army is full.
    Event<> MinerNotice;       ///< There is no room for another miner.

private:
    void OnStart() override;
    void OnShortage() override { GoldNotice.Raise(); }
};

/// The computer's wallet.
class NPCResourceManager : public Singleton<NPCResourceManager>, public BattleWallet {
private:
    void OnCreate() override;
};
