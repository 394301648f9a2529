#pragma once

#include <functional>
#include <utility>

#include "game/data/records/action_data.h"

class BattleStateManager;

/// One row of the computer's timeline: what it buys meanwhile, when it ends, and the order it
/// gives then.
class IAction {
public:
    virtual ~IAction() = default;

    virtual const LevelRate& GetRate() const = 0;
    virtual void SetRate(LevelRate value) = 0;
    virtual int Amount() const = 0;
    virtual void SetAmount(int value) = 0;
    virtual int MaxUnit() const = 0;
    virtual void SetMaxUnit(int value) = 0;

    /// Soldiers bought during this action.
    virtual int SoldierCount() const = 0;
    virtual void SetSoldierCount(int value) = 0;

    /// Notes the time, and tells whether the action is over.
    virtual bool CheckCondition(float battleTime) = 0;

    /// Gives the order, then calls back.
    virtual void Execute(const std::function<void()>& callback) = 0;

    virtual bool CheckAmount() const = 0;
    virtual bool CheckTime(float battleTime) const = 0;
    virtual bool IsAmountSatisfy() const = 0;
    virtual bool IsTimeSatisfy() const = 0;
    virtual bool IsSatisfy() const = 0;
    virtual bool NeedBuyMore() const = 0;

    virtual void OnEnter(BattleStateManager& manager) = 0;
    virtual void OnUpdate(float battleTime) = 0;
    virtual void OnUpdate() = 0;
    virtual void OnExit(BattleStateManager& manager) = 0;
};

/// Waits for an army of at least `amount`, and then attacks.
class BaseAction : public IAction {
public:
    BaseAction(int amount, float endTime, ActionPriority priority, int maxUnit = 0,
               LimitType limitType = LimitType::TOTAL);

    const LevelRate& GetRate() const override { return rate; }
    void SetRate(LevelRate value) override { rate = std::move(value); }
    int Amount() const override { return amount; }
    void SetAmount(int value) override { amount = value; }
    int MaxUnit() const override { return maxUnit; }
    void SetMaxUnit(int value) override { maxUnit = value; }
    int SoldierCount() const override { return soldierCount; }
    void SetSoldierCount(int value) override { soldierCount = value; }

    bool CheckCondition(float time) override;
    void Execute(const std::function<void()>& callback) override;
    bool CheckAmount() const override;
    bool CheckTime(float time) const override { return lifeTimePoint < time; }
    bool IsAmountSatisfy() const override { return CheckAmount(); }
    bool IsTimeSatisfy() const override { return CheckTime(battleTime); }
    bool IsSatisfy() const override;
    bool NeedBuyMore() const override;

    void OnEnter(BattleStateManager& /*manager*/) override {}
    void OnUpdate(float /*battleTime*/) override {}
    void OnUpdate() override {}
    void OnExit(BattleStateManager& /*manager*/) override {}

private:
    int amount;
    float lifeTimePoint;
    float battleTime = 0;
    ActionPriority priority;
    LevelRate rate;
    LimitType limitType;
    int maxUnit;
    int soldierCount = 0;
};

class AttackAction : public BaseAction {
public:
    using BaseAction::BaseAction;
};

/// Waits until the army is down to `amount`, and then falls back.
class DefenceAction : public BaseAction {
public:
    using BaseAction::BaseAction;

    void Execute(const std::function<void()>& callback) override;
    bool CheckAmount() const override;
};
