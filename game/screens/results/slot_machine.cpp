/*
 * Moves one vertical reel through its states from armed to stopped. `Setup` has to lay out the
 * items before braking begins, since that looks up the target's view. `OnFrame` waits, scrolls at
 * a constant speed, works out the remaining distance once and then runs it down until the target
 * lies at height 0. Items that leave at the bottom come back at the top, so a short strip can
 * scroll for any length of time.
 */
#include "game/screens/results/slot_machine.h"

#include <algorithm>
#include <cmath>

#include "engine/base/error.h"
#include "engine/base/text.h"

namespace {

constexpr float BrakingTurns = 2;

float HeightOf(const ItemSlotMachine& slot) { return slot.Object().LocalPosition().y; }
void SetHeight(ItemSlotMachine& slot, float y) { slot.Object().SetLocalPosition({0, y, 0}); }

}  // namespace

void SlotMachine::Setup() {
    const int count = static_cast<int>(itemSlotDatas.size());
    // A view is destroyed before its reference is dropped. Setting up again with the same number
    // of items neither destroys nor copies a view.
    for (; std::ssize(slots) > count; slots.pop_back()) slots.back()->Object().DestroyNow();
    while (std::ssize(slots) < count) slots.emplace_back(Copy(*slotTemplate, &rtf->Object()));

    const float size = std::min(rtf->Width(), rtf->Height());
    // Integer division picks the item that starts at height 0. Five items of size 100 lie at -200,
    // -100, 0, 100 and 200 on a strip of 500; four lie at -100, 0, 100 and 200.
    const int belowCentre = (count - 1) / 2;
    yMin = -size * static_cast<float>(belowCentre);
    totalSpaceItem = size * static_cast<float>(count);
    for (int i = 0; i < count; ++i) {
        ItemSlotMachine& slot = *At(slots, i);
        slot.rtf->SetSize(Vec2(size));
        slot.image->picture = At(itemSlotDatas, i).Icon;
        slot.nameTxt->SetText(At(itemSlotDatas, i).name);
        SetHeight(slot, yMin + size * static_cast<float>(i));
    }
    XResult(1);
}

void SlotMachine::SetTarget(int index, float scrollSeconds) {
    targetIndex = index;
    spinTime = scrollSeconds;
    Enter(State::Armed, DELAY_START);
}

void SlotMachine::XResult(int xTimes) {
    for (std::size_t i = 0; i < slots.size(); ++i) {
        slots[i]->text->SetText("x" + ToText(xTimes * At(itemSlotDatas, i).amount));
    }
}

// Heights are relative to the window, whose middle is 0. There must be at least one item.
const ItemSlotMachine& SlotMachine::CentreItem() const {
    const auto nearest = std::ranges::min_element(
        slots, {}, [](const Ref<ItemSlotMachine>& slot) { return std::abs(HeightOf(*slot)); });
    return *At(slots, nearest - slots.begin());
}

void SlotMachine::OnFrame() {
    const bool isDue = Clock::Now() > timer;
    const float step = speed * Clock::Delta();
    switch (state) {
        case State::Idle: return;
        case State::Armed:
            if (isDue) Enter(State::Scrolling, spinTime);
            return;
        case State::Scrolling:
            Scroll(step);
            if (isDue) Brake();
            return;
        case State::Braking:
            // The last step is cut to what is left, so the target does not run past the centre.
            // The whole step is still subtracted below, which brings the distance to 0 or less and
            // ends the braking.
            Scroll(std::min(step, distanceLeft));
            distanceLeft -= step;
            if (distanceLeft <= 0) Land();
            return;
        case State::Stopped:
            if (!isDue) return;
            // Goes idle before the action runs, so that an action which arms the reel again is not
            // overwritten.
            Enter(State::Idle);
            if (stopAction) stopAction();
            return;
    }
}

void SlotMachine::Enter(State next, float seconds) {
    state = next;
    // Braking takes no notice of this time, as it ends by distance.
    timer = Clock::Now() + seconds;
}

void SlotMachine::Brake() {
    // The target has to fall by its own height to reach the centre, and whole turns bring it back
    // to where it was. From -100 on a strip of 500 it travels -100 + 1000 = 900. The turns also
    // keep the distance positive for an item below the centre.
    distanceLeft = HeightOf(*At(slots, targetIndex)) + BrakingTurns * totalSpaceItem;
    Enter(State::Braking);
}

void SlotMachine::Scroll(float distance) {
    for (const Ref<ItemSlotMachine>& slot : slots) {
        const float y = HeightOf(*slot) - distance;
        // With `yMin` at -200 and a strip of 500, an item that gets to -210 goes on at 290. There
        // is one wrap per call, so a step has to be shorter than the strip.
        const bool wraps = y <= yMin;
        SetHeight(*slot, wraps ? y + totalSpaceItem : y);
        if (wraps) itemPassed.Raise();
    }
}

void SlotMachine::Land() {
    // Hundreds of small steps do not add up to the exact distance.
    SetHeight(*At(slots, targetIndex), 0);
    Enter(State::Stopped, DELAY_FINISH);
    landed.Raise();
}
