/*
 * Buys packs and chests in the shop and checks that each reward reaches the save once, even when
 * the game is cut off in between. Tests take a Holdings before an action, and GainedSince turns
 * the difference into the same form that ContentsOf gives for a chest, so the two compare
 * directly. Kill restarts the game on a copy of the save as it is on disk, which shows what had
 * really been written.
 */
#include <filesystem>
#include <list>
#include <map>
#include <set>
#include <string>

#include "engine/services/store_client.h"
#include "game/data/game_data.h"
#include "game/data/services/iap_manager.h"
#include "game/screens/effects/flourishes.h"
#include "game/screens/shop/chest_item_ui.h"
#include "game/screens/shop/chest_panel.h"
#include "game/screens/ui_manager.h"
#include "tests/game/rewards/holdings.h"
#include "tests/game_support/game_test.h"

namespace {

using Playtest::ShowsText;
using Rewards = std::map<RewardType, int>;

// The current holdings are read from the save as now is constructed. Card gains are summed over
// ranges, so the order of the UnitID values matters here.
Rewards GainedSince(const Holdings& before) {
    const Holdings now;
    const auto cards = [&](UnitID first, UnitID last) {
        return now.CardsOf(first, last) - before.CardsOf(first, last);
    };
    Rewards gained{{RewardType::GOLD, now.gold - before.gold},
                   {RewardType::GEM, now.gems - before.gems},
                   {RewardType::SOLDIER_SEGMENT, cards(UnitID::MINER, UnitID::ARCHER_4)},
                   {RewardType::HERO_SEGMENT, cards(UnitID::HERO_1, UnitID::HERO_3)}};
    // Entries without a change are dropped, so the result equals a map that names just the
    // expected gains. A loss stays in as a negative number and makes the comparison fail.
    std::erase_if(gained, [](const auto& entry) { return entry.second == 0; });
    return gained;
}

// Slots of the same type are added together, because GainedSince reports one sum for each type.
Rewards ContentsOf(int chestIndex) {
    Rewards contents;
    for (const auto [type, value] : At(GameData::Current().chestDatas, chestIndex).slotList)
        contents[type] += value;
    return contents;
}

// Searches the live scene at each call. The reference belongs to that scene, so look the item up
// again after a restart.
GoldItemUI& Item(IAPItemID id) {
    const auto items = SceneObject::FindAllAnywhere<GoldItemUI>();
    return *At(items, std::ranges::find(items, id, &GoldItemUI::id) - items.begin());
}

class ShopTest : public GameTest {
protected:
    void EnterShop() {
        LaunchAtLevel(5);
        finger.TapWhenReady("TabShop");
        finger.Wait(1);
    }

    void ScrollToAndTap(const std::string& name) {
        // A button already in reach is tapped without dragging. Otherwise the list moves by drags
        // of 120 units, and after 30 of them the final tap is left to find the button or fail.
        for (int drags = 0; drags < 30 && !finger.CanTap(name); ++drags) {
            finger.Drag({270, 400}, {270, 520}, 0.6);
            finger.Wait(1);
        }
        finger.TapWhenReady(name, 5);
    }

    /// Starts again on the save as it lies on disk now, with no chance to write more.
    void Kill() {
        // A list keeps its elements in place, so the folders of earlier calls stay valid as it
        // grows.
        const std::filesystem::path& copy = copies.emplace_back().Path();
        std::filesystem::copy(settings.dataFolder, copy, std::filesystem::copy_options::recursive);
        // Restart comes after the switch to the copy, so anything the old game still writes on its
        // way out lands in the folder left behind.
        settings.dataFolder = copy;
        Restart();
    }

    // The copies belong to this class and are destroyed before the members of its base. The host
    // must therefore go first, while its data folder still exists.
    void TearDown() override { host.reset(); }

    std::list<TemporaryFolder> copies;
};

TEST_F(ShopTest, EachPackCreditsItsOwnRewardOnceAndACancelledOneNothing) {
    EnterShop();
    const auto& packages = GameData::Current().shopData.shopInfors;
    // Packs 5 to 9 pay gems and packs 0 to 4 pay gold, as the choice of currency below shows.
    for (const int index : {5, 6, 7, 8, 9, 0, 1, 2, 3, 4}) {
        const PackageInfor& pack = packages[index];
        const Holdings before;
        ScrollToAndTap("Buy_" + pack.package);
        finger.TapWhenReady("StoreCancel");
        finger.Wait(0.5);
        EXPECT_EQ(Holdings(), before) << pack.package;
        EXPECT_FALSE(UIManager::Instance()->CurrentPage());

        // The same pack is bought straight after the cancelled purchase, so cancelling must leave
        // its button usable.
        finger.TapWhenReady("Buy_" + pack.package);
        finger.TapWhenReady("StoreBuy");
        finger.Wait(0.5);
        const RewardType currency = index < 5 ? RewardType::GOLD : RewardType::GEM;
        EXPECT_EQ(GainedSince(before), (Rewards{{currency, pack.reward}})) << pack.package;
    }
    const Holdings saved;
    Kill();
    EnterShop();
    EXPECT_EQ(Holdings(), saved);
}

TEST_F(ShopTest, APackPaidForWhileNoShopListensIsCreditedOnceBackInTheMenu) {
    LaunchAtLevel(5);
    // Read here because the shop's items are looked up in the menu scene, which the next line
    // leaves.
    const int reward = Item(IAPItemID::gold_2).reward;
    UIManager::Instance()->OnLoadGamePlayScene();
    WaitForScene(SceneID::BATTLE_SCENE);
    const Holdings before;
    IAPManager::Instance()->BuyProductID("gold_2");
    finger.TapWhenReady("StoreBuy");
    finger.Wait(0.5);
    EXPECT_EQ(Holdings(), before);

    // The first launch must credit the waiting purchase and the second must not do so again. Both
    // compare with the same snapshot, so a repeated credit would show twice the reward.
    for (int launch = 0; launch < 2; ++launch) {
        Kill();
        EnterShop();
        EXPECT_EQ(GainedSince(before), (Rewards{{RewardType::GOLD, reward}}));
    }
}

TEST_F(ShopTest, APriceFillsInWhenTheStoreAnswersLate) {
    LaunchAtLevel(5);
    Label& price = *Item(IAPItemID::crystal_3).priceTXT;
    const std::string storePrice = StoreClient::Current().FindProduct("crystal_3")->priceText;
    EXPECT_EQ(price.Text(), storePrice);
    // Blanking the label and raising the signal by hand stands for a store that answers after the
    // shop was built. The text can return only if the signal fills it in.
    price.SetText("");
    StoreClient::Current().connected.Raise();
    EXPECT_EQ(price.Text(), storePrice);
}

TEST_F(ShopTest, AGemChestIsRefusedThenBoughtKeptOverARestartAndOpened) {
    UserData::SetGem(0);
    EnterShop();
    const int price = Item(IAPItemID::CHEST_2).price.value;
    // One gem short, the price is tinted and a tap takes nothing. One more gem makes it exact,
    // which must be enough and leaves 0.
    GameData::Current().userData.AddGem(price - 1);
    EXPECT_EQ(Item(IAPItemID::CHEST_2).priceTXT->color, Flourish::TooDear);
    finger.Tap("Buy_CHEST_2");
    EXPECT_EQ(UserData::Gem(), price - 1);

    GameData::Current().userData.AddGem(1);
    EXPECT_EQ(Item(IAPItemID::CHEST_2).priceTXT->color, Colors::White);
    finger.Tap("Buy_CHEST_2");
    EXPECT_EQ(UserData::Gem(), 0);

    Kill();
    EnterShop();
    const Holdings before;
    finger.Tap("Open_CHEST_2");
    const auto slots = std::ssize(GameData::Current().chestDatas[1].slotList);
    // The page takes about a second for each prize and one more before it can be closed: the
    // button is missing at the number of slots plus 0.85 seconds, and is tapped after 1.1.
    finger.Wait(static_cast<double>(slots) + 0.85);
    EXPECT_FALSE(finger.CanTap("ChestClose"));
    finger.Wait(0.25);
    EXPECT_EQ(GainedSince(before), ContentsOf(1));
    for (const auto& [unit, count] : Holdings().cards) {
        const std::string& name = GameData::Current().hardData.GetUnitName(unit);
        // Only units whose cards have grown must be named on the page, so the prizes shown are
        // tied to those saved.
        if (count > before.cards.at(unit)) EXPECT_TRUE(ShowsText(name)) << name;
    }

    finger.Tap("ChestClose");
    finger.Wait(0.5);
    // The chest is used up, so its button offers a purchase again, and closing the page has not
    // paid a second time.
    EXPECT_TRUE(finger.CanTap("Buy_CHEST_2"));
    EXPECT_EQ(GainedSince(before), ContentsOf(1));
}

TEST_F(ShopTest, TheVideoChestNeedsTheWholeVideo) {
    EnterShop();
    const Holdings before;
    // The skipped video comes first, while no chest is in stock, so a chest given for it could not
    // be mistaken for an earlier one.
    for (const bool watched : {false, true}) {
        finger.Tap("Buy_CHEST_1");
        finger.Wait(watched ? 3.5 : 1);
        finger.Tap("AdClose");
        finger.Wait(0.5);
        EXPECT_EQ(finger.CanTap("Open_CHEST_1"), watched);
    }
    EXPECT_EQ(Holdings(), before);
}

TEST_F(ShopTest, AChestPaysExactlyOnceHoweverAndWheneverItsPageEnds) {
    for (const bool killed : {false, true}) {
        // The page is ended at once, after one frame, partway through and late, by closing it or
        // by cutting off the game.
        for (const int frames : {0, 1, 70, 200}) {
            SCOPED_TRACE(testing::Message() << "killed " << killed << " after " << frames);
            Restart();
            UserData::SetGem(100'000);
            EnterShop();
            finger.Tap("Buy_CHEST_3");
            // Taken after the purchase, so the gems spent on the chest do not count as a loss.
            const Holdings before;
            finger.Tap("Open_CHEST_3");
            host->Step(frames);
            if (killed) {
                Kill();
                EnterShop();
            } else {
                UIManager::Instance()->ClosePanel();
                finger.Wait(1);
            }

            // With no frame in between, the chest is still there to open. From the first frame on
            // it has been spent.
            EXPECT_EQ(finger.CanTap("Open_CHEST_3"), frames == 0);
            // Opening again must pay the chest that was left after 0 frames and add nothing in the
            // other cases. Either way the total is the content of one chest.
            dynamic_cast<ChestItemUI&>(Item(IAPItemID::CHEST_3)).OpenChest();
            finger.Wait(8);
            EXPECT_EQ(GainedSince(before), ContentsOf(2));
        }
    }
}

TEST_F(ShopTest, ChestsDrawFromTheEightSoldiersAndTheFirstTwoHeroes) {
    const ChestData chest{IAPItemID::CHEST_1,
                          {{RewardType::SOLDIER_SEGMENT, 1}, {RewardType::HERO_SEGMENT, 1}}};
    std::set<UnitID> soldiers;
    std::set<UnitID> heroes;
    // If the draws are even, the chance that a given one of the eight soldiers is missing after
    // 200 is (7/8)^200, far below one in a billion.
    for (int i = 0; i < 200; ++i) {
        // One chest goes into the stock for each one opened.
        ChestStock::Add(chest.id);
        const std::vector<ChestPrize> prizes = ChestStock::Open(chest);
        soldiers.insert(prizes.at(0).unit);
        heroes.insert(prizes.at(1).unit);
    }
    using enum UnitID;
    // Comparing whole sets checks both sides: all of these units turn up, and others such as MINER
    // and HERO_3 do not.
    EXPECT_EQ(soldiers, (std::set{MELEE_1, MELEE_2, MELEE_3, MELEE_4, ARCHER_1, ARCHER_2, ARCHER_3,
                                  ARCHER_4}));
    EXPECT_EQ(heroes, (std::set{HERO_1, HERO_2}));
}

}  // namespace
