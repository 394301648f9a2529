#pragma once

#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/scene/component.h"
#include "game/battle/houses/buy_action_handler.h"
#include "game/data/identifiers.h"

inline namespace engine {
class Label;
}

class House;
class ITargetable;

class IUpgradeSound {
public:
    virtual void MakeUpgradeSuccessSound() = 0;

protected:
    ~IUpgradeSound() = default;
};

/// One team's houses: it sets them up, passes orders on to them and raises the team's age.
class HouseControls : public Component, public IBuyActionHandler, public IUpgradeSound {
public:
    using NoneParam = Event<>;

    std::string upgradeSuccessSfxID;
    Ref<Label> levelDebugTxt;  ///< Optional; shows the age after each age-up.
    Event<int> OnUpgradeDone;  ///< The new age.
    Event<UnitID> BuyUnit;     ///< The channel of buy orders.
    NoneParam OnPushTimeUp;
    NoneParam OnResetHouse;
    TeamID teamID = TeamID::PLAYER;
    std::vector<Ref<House>> houses;  ///< The centre house is element 1.

    House& CenterHouse() const;
    bool IsPlayer() const { return teamID == TeamID::PLAYER; }

    /// The team's age, which the battle controller keeps.
    int Level() const;
    void SetLevel(int age);

    /// The distinct units attacking any of the team's towers. The list is reused by the next call.
    const std::vector<Ref<ITargetable>>& Attackers();
    bool IsUnderAttack() const;

    void Setup();

    /// Returns to the first age with empty queues.
    void PlayGame();

    /// Presses the centre house's upgrade button.
    void UpgradeHouse();
    void UpgradeLevelDone();

    /// Opens that house's shop and closes the one that was open; the same house again closes it.
    void OpenShopInHouse(Ref<House> house);
    void BtnCloseAllShop() { OpenShopInHouse(nullptr); }
    Ref<House> CurHouse() const { return curHouse; }

    void OnBuyUnitCommand(UnitID unitID) override { BuyUnit.Raise(unitID); }
    void OnUpgradeCommand() override { UpgradeHouse(); }
    void OnDiscard() override { OnResetHouse.Raise(); }
    bool DropsOrderFor(UnitID unitID) const override;
    bool TakesUpgradeOrder() const override;
    void MakeUpgradeSuccessSound() override;

private:
    void OnStart() override { Setup(); }

    Ref<House> curHouse;
    std::vector<Ref<ITargetable>> attackers;
};
