#pragma once

#include "engine/scene/component.h"
#include "game/battle/houses/house_records.h"

inline namespace engine {
class Button;
class Image;
class Label;
class WidgetGroup;
}  // namespace engine

class House;
class UnitPopulation;

/// One slot of a house: it buys, cancels and counts the slot's units, and reserves their places in
/// the population for as long as they are queued.
class BtnBuyUnit : public Component {
public:
    Ref<WidgetGroup> canvas;  ///< Seen while units are queued.
    Ref<Button> btnBuy;
    Ref<Button> btnCancelAnUnit;
    Ref<Label> txtPrice;
    Ref<Label> txtAge;  ///< Its parent is hidden while units are queued.
    Ref<Label> txtQueue;
    Ref<Image> avt;
    Ref<SceneObject> block;  ///< Shown while the slot is locked or the house upgrades.
    Ref<Image> processBar;

    void SetIndex(int slot, House& house);

    /// `age` is the one that unlocks the slot.
    void SetUnit(UnitID unit, int price, float seconds, int age);

    UnitID Unit() const { return unitID; }
    int Price() const { return unitPrice; }
    float TrainingTime() const { return trainingTime; }
    int QueueCount() const { return queueUnit; }

    /// The player needs room and gold for it; the computer has seen to both before it orders.
    void BuyAnUnit();

    /// The same, if `unit` is what this slot trains.
    void BuyAnUnit(UnitID unit);

    /// Refunds the full price, even of the unit in training.
    void CancelAnUnit();
    void ClearQueue();

    void TrainingDone();
    void Populate(UnitID unit);
    void NewQueueUnit() { ChangeQueue(1); }
    void RemoveQueueUnit() { ChangeQueue(-1); }

    void ChangeState(BuyState state);
    void Upgrade(int /*age*/) {}

private:
    UnitPopulation& Population() const;
    void ChangeQueue(int change);
    TeamID Team() const;

    int queueUnit = 0;  ///< How many of the house's queue are this slot's.
    UnitID unitID = UnitID::NONE;
    int unitPrice = 0;
    float trainingTime = 0;
    Ref<House> manager;
    int index = 0;
};
