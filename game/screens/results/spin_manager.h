#pragma once

#include <functional>
#include <memory>

#include "framework/core/random/chance_table.h"
#include "game/data/records/spin_data.h"
#include "game/screens/results/slot_machine.h"

/// The slot machine that follows a battle. It draws and grants every prize at once, and then has
/// its reels stop on them, so that leaving early loses nothing.
class SpinManager : public Component {
public:
    enum class SpinType {
        Victory,  ///< Gold and two reels of unit cards.
        Defeat,   ///< Gold alone.
    };

    SpinType spinType = SpinType::Victory;
    Ref<SlotMachine> slotMachine_1;  ///< The gold reel.
    Ref<SlotMachine> slotMachine_2;  ///< The card reels, which a defeat does without.
    Ref<SlotMachine> slotMachine_3;
    std::shared_ptr<Picture> goldSprite;

    /// Spins for the playing level. `stopAction` runs when the third reel has finished.
    void Spin(std::function<void()> stopAction = {});

    /// Where the gold reel stops.
    int TargetIndex() const { return targetIndex; }
    void SetTargetIndex(int value) { targetIndex = value; }

    /// The gold that the last spin granted.
    int GoldWon() const;

private:
    void SpinGold();

    ChanceTable<int> slot_1;
    ChanceTable<SpinItem> slot_2;
    ChanceTable<SpinItem> slot_3;
    int targetIndex = 0;
};
