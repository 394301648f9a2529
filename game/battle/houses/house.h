#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/scene/component.h"
#include "game/battle/houses/house_records.h"
#include "game/battle/selectable.h"

inline namespace engine {
class Image;
class Label;
class ParticleEffect;
class Picture;
}  // namespace engine

class BtnUpgrade;
class HouseControls;
class HouseTrainningUI;
class ProcessBarUI;
class Tower;

/// Trains the units of its slots one at a time from a single queue, and looks its team's age. The
/// centre house also raises that age, on the same timer. Orders reach it already paid for.
class House : public Component, public ISelectable, public IPickSound {
public:
    Event<> UpgradeBeginEvent;
    Event<> UpgradeCompleteEvent;
    Event<> UpgradeCancelEvent;

    std::string selectedSfxID = "twncntr";
    HouseRole houseRole = HouseRole::CENTER;
    int id = 0;                                ///< The key of its rows in the configuration.
    Ref<SceneObject> tfHouse;                  ///< Where its units appear.
    std::vector<Ref<BtnBuyUnit>> btnBuyUnits;  ///< By slot.
    Ref<ProcessBarUI> processBar;
    Ref<SceneObject> shop;
    Ref<BtnUpgrade> btnUpgrade;  ///< The centre house's; none on the others.
    Ref<Image> avatarHouse;      ///< Optional, with `nameHouse`.
    Ref<Label> nameHouse;
    std::shared_ptr<Picture> traingIcon;
    Ref<Tower> tower;                                    ///< On the same object.
    std::vector<Template<SceneObject>> ageHouseModels;   ///< By age.
    std::vector<Template<SceneObject>> destroyedModels;  ///< By age.
    Ref<ParticleEffect> vfxSelect;                       ///< Optional.
    Ref<ParticleEffect> vfxUpgrade;
    Template<HouseTrainningUI> trainningUITemplate;  ///< Used by the player's houses only.

    HouseControls& Parent() const { return *parent; }
    HouseState State() const { return state; }
    const std::vector<ItemUnit>& Items() const { return listItem; }

    /// The unit in training comes first.
    const std::vector<BuyUnit>& Queue() const { return listUnit; }

    /// The badge over a player's house; none on the computer's.
    Ref<HouseTrainningUI> Badge() const { return trainningUI; }

    void Setup(HouseControls& owner);
    void LoadHouseData(int age);
    void SetHouseAvatar(int age);
    void SetupShop(int age);
    void AddItem(ItemUnit item) { listItem.push_back(item); }
    void SetUnit(int /*indexID*/, int /*idUnit*/, int /*priceUnit*/, int /*trainingTime*/) {}

    /// Shows the model of that age, or its ruin once the tower has fallen.
    void OnChangeModel(int age);
    void DestroyHouse();

    /// Queues one unit of a slot. The callback hears first whether it is accepted.
    void TrainingUnit(int indexID, BtnBuyUnit& buyUnit, const std::function<void(bool)>& callback);
    void NewQueueUnit(int indexID, BtnBuyUnit& buyUnit);
    void StartProcess();
    void TrainingProcessDone();

    /// Removes the slot's last entry. When that was its only one (`final`), the timer starts over,
    /// whichever slot's unit it was timing.
    void CancelUnit(int indexID, bool final);

    /// Empties the queue with refunds and stops the timer. A running upgrade is lost.
    void OnResetHouse();

    void Upgrade();
    void CancelUpgrade();
    void OnUpgradeDone(int age);
    void UnlockBuy(int indexID);
    void SetAllState(BuyState buyState);

    void KnockShop();
    void OpenShop() {}
    void CloseShop() {}

    void OnSelect() override;
    void OnDeselect() override;
    void MakePickSound() override;

private:
    void TakeBadge();
    void AddToBadge(int change);
    float UpgradeTime() const;

    std::vector<ItemUnit> listItem;
    std::vector<BuyUnit> listUnit;
    HouseState state = HouseState::AVAIABLE;
    Ref<HouseControls> parent;
    Ref<SceneObject> houseModel;
    Ref<HouseTrainningUI> trainningUI;
};
