/*
 * Decides and pays each prize before its reel moves. Every reel is built in the same way: a chance
 * table is filled, five items are drawn from it, one of the five is picked and the reel is armed
 * to stop there. Gold comes with every spin and leaves its pick in `targetIndex`, where `GoldWon`
 * finds it; the card reels follow only for a victory. Scroll times of 1, 2 and 3 seconds make the
 * reels brake in turn.
 */
#include "game/screens/results/spin_manager.h"

#include <array>
#include <cmath>
#include <utility>

#include "engine/base/error.h"
#include "engine/base/random.h"
#include "engine/base/text.h"
#include "game/data/game_data.h"
#include "game/data/services/analytics_manager.h"
#include "game/data/services/analytics_names.h"

namespace Key = AnalyticsEventKey;

namespace {

constexpr int ItemsPerReel = 5;
constexpr int GoldCandidates = 6;
constexpr int GoldWeight = 5;

/// A half goes to the even neighbour.
int RoundedToTens(int amount) { return 10 * static_cast<int>(std::nearbyint(amount / 10.0)); }

/// Lays the reel out and arms it. Gives the item that it will stop on.
int Launch(SlotMachine& reel, float spinTime) {
    // The table's weights play no part here, as they have already decided which items lie on the
    // reel. The items must be in place by now, because `Setup` builds the views from them.
    const int index = Random::Game().Int(0, ItemsPerReel);
    reel.Setup();
    reel.SetTarget(index, spinTime);
    return index;
}

void SpinCards(SlotMachine& reel, ChanceTable<SpinItem>& table, const std::vector<SpinItem>& prizes,
               float spinTime) {
    for (const SpinItem& prize : prizes) table.AddItem(prize, prize.rate);
    // A total of 0 means that the table holds no weight, as with an empty list or rates that are
    // all 0.
    if (table.total == 0) throw Error("A card reel has no prize that can be drawn");

    // Kept in the order of the reel, because the reel's own items carry no unit id and the payout
    // needs one.
    std::array<SpinItem, ItemsPerReel> drawn;
    reel.itemSlotDatas.clear();
    for (SpinItem& prize : drawn) {
        prize = table.GetRandomItem();
        reel.AddItem(
            {prize.sprite, prize.amount, GameData::Current().hardData.GetUnitName(prize.unitID)});
    }
    const SpinItem& won = At(drawn, Launch(reel, spinTime));
    GameData::Current().userData.AddUnitCard(won.unitID, won.amount);
}

}  // namespace

void SpinManager::Spin(std::function<void()> stopAction) {
    // The action hangs on the third reel, and is dropped where there is none.
    if (slotMachine_3) slotMachine_3->stopAction = std::move(stopAction);
    SpinGold();

    AnalyticsManager& analytics = *AnalyticsManager::Instance();
    // Has to follow `SpinGold`, which sets both the items and the index that `GoldWon` reads.
    const std::string gold = ToText(GoldWon());
    analytics.LogEvent(AnalyticsEventName::CurrencyChanged_earn, Key::amount, gold);
    if (spinType != SpinType::Victory) return;

    analytics.LogEvent(AnalyticsEventName::earn_virtual_currency,
                       {{Key::virtual_currency_name, Key::GOLD},
                        {Key::value, gold},
                        {Key::source, Key::spin_reward_source}});
    const SpinData& spinData = GameData::Current().spinData;
    SpinCards(*slotMachine_2, slot_2, spinData.spinItems_2, 2);
    SpinCards(*slotMachine_3, slot_3, spinData.spinItems_3, 3);
}

int SpinManager::GoldWon() const { return At(slotMachine_1->itemSlotDatas, targetIndex).amount; }

void SpinManager::SpinGold() {
    GameData& data = GameData::Current();
    // Levels count from 1 and the ranges from 0, so level 1 takes the first entry.
    const GoldRange range = At(data.spinData.spinItems_1, GameData::PlayingLevel() - 1);
    for (int i = 0; i < GoldCandidates; ++i) {
        // Equal weights favour none of the candidates.
        slot_1.AddItem(Random::Game().Int(range.x, range.y), GoldWeight);
    }

    slotMachine_1->itemSlotDatas.clear();
    for (int i = 0; i < ItemsPerReel; ++i) {
        // Rounded before it goes on the reel, so the label and the payout agree: 47 becomes 50, 45
        // becomes 40 and 55 becomes 60.
        slotMachine_1->AddItem({goldSprite, RoundedToTens(slot_1.GetRandomItem())});
    }
    targetIndex = Launch(*slotMachine_1, 1);
    data.userData.AddGold(GoldWon());
}
