#pragma once

#include <functional>
#include <vector>

#include "engine/base/event.h"
#include "game/screens/results/item_slot_machine.h"

/// One vertical reel. It waits, scrolls its items downwards and stops with a chosen one in the
/// centre of its window. It only presents a prize; `SpinManager` grants it.
class SlotMachine : public Component {
public:
    /// Seconds from `SetTarget` to the scroll, and from the stop to `stopAction`.
    static constexpr float DELAY_START = 1;
    static constexpr float DELAY_FINISH = 1;

    Ref<Rectangle> rtf;  ///< The window. The items are its children.
    Template<ItemSlotMachine> slotTemplate;
    std::vector<ItemSlotData> itemSlotDatas;
    float speed = 1500;  ///< Canvas units a second.
    std::function<void()> stopAction;

    Event<> itemPassed;
    Event<> landed;

    void AddItem(ItemSlotData item) { itemSlotDatas.push_back(std::move(item)); }

    /// Lays the items out from the bottom up, reusing the views it has.
    void Setup();

    /// Arms the reel, from any state, to scroll for `spinTime` and then brake onto that item.
    void SetTarget(int index, float spinTime = 1);

    /// Relabels every item with a multiple of its amount.
    void XResult(int xTimes);

    void SetActive(bool value) { Object().SetActive(value); }

    bool IsSpinning() const { return state == State::Scrolling || state == State::Braking; }

    /// The view nearest to the middle of the window.
    const ItemSlotMachine& CentreItem() const;

private:
    enum class State { Idle, Armed, Scrolling, Braking, Stopped };

    void OnFrame() override;

    void Enter(State next, float seconds = 0);
    void Brake();
    void Scroll(float distance);
    void Land();

    std::vector<Ref<ItemSlotMachine>> slots;
    float yMin = 0;            ///< An item at or below this wraps to the top.
    float totalSpaceItem = 0;  ///< The length of the whole strip.

    State state = State::Idle;
    double timer = 0;  ///< When the state is over, on the scaled clock.
    float spinTime = 2;
    int targetIndex = 0;
    float distanceLeft = 0;
};
