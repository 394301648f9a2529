/*
 * Plays the player's houses in a test battle: ordering and cancelling units, ageing up, opening
 * shops, and the badges and effects tied to them. Village sets up the field, and the tests then
 * call the button methods directly, let battle time run and compare queues, timers, population and
 * wallet. Those share one balance: an order takes gold and reserves room at once, a cancel gives
 * both back, and a finished unit turns its reservation into a living one. Many tests rely on the
 * wallet starting at exactly rich.
 */
#include "game/battle/houses/house.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "engine/base/random.h"
#include "engine/motion/animator.h"
#include "engine/physics/collider.h"
#include "engine/render/model_renderer.h"
#include "engine/render/particle_effect.h"
#include "engine/storage/save_store.h"
#include "engine/ui/button.h"
#include "game/battle/houses/btn_buy_unit.h"
#include "game/battle/houses/btn_upgrade.h"
#include "game/battle/houses/house_controls.h"
#include "game/battle/houses/house_trainning_ui.h"
#include "game/battle/houses/upgrade_button.h"
#include "game/battle/houses/upgrade_processing_effect.h"
#include "game/battle/timers/process_bar_ui.h"
#include "game/battle/wallets.h"
#include "game/data/game_constant.h"
#include "game/data/game_data.h"
#include "tests/game_support/test_battle.h"
#include "tools/playtest/driver/finger.h"

namespace {

constexpr int rich = 100'000;

/// The player's houses on an empty field, with gold to spare.
struct Village : TestBattle {
    explicit Village(int age = 0, int level = 11, int maxAge = 3)
        : TestBattle({.level = level, .edit = [=](LevelData& data) {
                          data.playerStartAge = age;
                          data.maxAge = maxAge;
                          data.beginPlayerGold = rich;
                          // Long enough that the battle cannot run out of time in the middle of a
                          // test.
                          data.battleTime = 9999;
                      }}) {}

    static BtnBuyUnit& Slot(const House& house, int slot) { return *At(house.btnBuyUnits, slot); }

    void AgeUp() {
        // Read before the button is pressed, since the wait below compares against the old age. A
        // failing ASSERT leaves only this helper, and the calling test goes on.
        const int age = team.Level();
        upgrade.ButtonUpgrade();
        ASSERT_TRUE(RunUntil([&] { return team.Level() == age + 1; }));
    }

    // These references are initialised in the order of their declaration, and the barracks and the
    // centre are reached through team, the upgrade through centre. Reordering them would read a
    // reference that is not yet bound.
    HouseControls& team = Manager().HousesOf(TeamID::PLAYER);
    House& barracks = *At(team.houses, 0);
    House& centre = team.CenterHouse();
    BtnUpgrade& upgrade = *centre.btnUpgrade;
    BattleWallet& wallet = BattleWallet::Of(TeamID::PLAYER);
};

// After every random order three sets of books must agree: each house's queue with the counts on
// its buttons, the population counters with the queued units, and the wallet with the price of
// everything bought.
TEST(Houses, QueuesReservationsAndWalletAgreeAfterRandomOrders) {
    Village village(3);
    // A fixed seed repeats the same orders in each run, so the step number in a failure message
    // leads back to the same state.
    RandomStream random(7);
    GameManager& manager = village.Manager();
    const TalentTreeData& prices = GameData::Current().talentTreeData;
    int spentOnTheDead = 0;

    for (int step = 0; step < 1500; ++step) {
        const House& house = *At(village.team.houses, random.Int(0, 3));
        auto& slot = Village::Slot(house, random.Int(0, static_cast<int>(house.Items().size())));
        const int roll = random.Int(0, 100);
        // Orders outweigh cancels, 45 rolls against 30, so queues tend to fill. Discarding
        // everything is kept rare, as it would empty them too often.
        if (roll < 45) {
            slot.BuyAnUnit();
        } else if (roll < 75) {
            slot.CancelAnUnit();
        } else if (roll < 77) {
            village.team.OnDiscard();
        } else if (roll < 97) {
            village.Run(0.5);
        } else if (!village.Units(TeamID::PLAYER).empty()) {
            Soldier& victim = *village.Units(TeamID::PLAYER).front();
            // The gold for a killed unit is not refunded, and the unit leaves the list of the
            // living, so its price has to be noted before the kill.
            spentOnTheDead += prices.GetUnitPrice(victim.id);
            TestBattle::Kill(victim);
        }

        // Miners would add gold that these books do not know of.
        int worth = spentOnTheDead;
        for (const Ref<Soldier>& unit : village.Units(TeamID::PLAYER)) {
            worth += prices.GetUnitPrice(unit->id);
            unit->ChangeState(unit->WinState());
        }
        int reservedMiners = 0;
        int reservedArmy = 0;
        for (const Ref<House>& each : village.team.houses) {
            // A house's bar runs exactly while its queue holds something; an idle bar with orders
            // waiting would stall the house.
            ASSERT_EQ(each->processBar->IsStarted(), !each->Queue().empty()) << step;
            for (const Ref<BtnBuyUnit>& button : each->btnBuyUnits) {
                const int count = button->QueueCount();
                ASSERT_EQ(std::ranges::count(each->Queue(), button, &BuyUnit::buyUnit), count);
                // Queued units are already paid for, so their price counts as spent before they
                // exist.
                worth += count * button->Price();
                (button->Unit() == UnitID::MINER ? reservedMiners : reservedArmy) +=
                    count * GameConstant::GetUnitSpace(button->Unit());
            }
        }
        // Total covers living and queued units, so the difference is the room reserved by the
        // queues. Miners have a counter of their own, apart from the army's.
        ASSERT_EQ(manager.playerMiner.Total() - manager.playerMiner.Alive(), reservedMiners);
        ASSERT_EQ(manager.playerPopulation.Total() - manager.playerPopulation.Alive(),
                  reservedArmy);
        // Gold is neither made nor lost: with 200 in queues and 300 in living or dead units, the
        // wallet must hold 99,500.
        ASSERT_EQ(village.wallet.Gold() + worth, rich) << step;
    }
    // A unit can be killed only once trained, so a zero here would mean that the run never got
    // beyond the queues.
    EXPECT_GT(spentOnTheDead, 0) << "no unit was ever finished";
}

TEST(Houses, ThePlayerNeedsGoldAndRoomButTheLastUnitMayOverfillTheArmy) {
    Village village(3);
    UnitPopulation& army = village.Manager().playerPopulation;
    BtnBuyUnit& knight = Village::Slot(village.barracks, 3);
    ASSERT_GT(GameConstant::GetUnitSpace(knight.Unit()), 1);
    // The knight needs more room than the whole limit. It is still accepted while the army is
    // below the limit, and only the next one is refused.
    army.SetLimit(1);

    village.wallet.SetGold(knight.Price() - 1);
    knight.BuyAnUnit();
    EXPECT_EQ(knight.QueueCount(), 0);

    // Enough for two, so only the lack of room can stop the second order, and that refusal must
    // leave the price of one knight in the wallet.
    village.wallet.SetGold(2 * knight.Price());
    knight.BuyAnUnit();
    knight.BuyAnUnit();
    EXPECT_EQ(knight.QueueCount(), 1);
    EXPECT_GT(army.Total(), army.Limit());
    EXPECT_EQ(village.wallet.Gold(), knight.Price());
}

TEST(Houses, OnlyCancellingASlotsLastUnitRestartsTheTraining) {
    Village village(1);
    BtnBuyUnit& first = Village::Slot(village.barracks, 0);
    BtnBuyUnit& second = Village::Slot(village.barracks, 1);
    const ProcessBarUI& timer = *village.barracks.processBar;
    first.BuyAnUnit();
    first.BuyAnUnit();
    second.BuyAnUnit();
    village.Run(1);

    // One unit of this slot remains queued, so the second already trained is kept.
    first.CancelAnUnit();
    EXPECT_NEAR(timer.RemainingTime(), first.TrainingTime() - 1, 0.05);
    second.CancelAnUnit();
    // Cancelling the other slot's only unit restarts the bar, although the unit in training
    // belongs to the first slot. No time passes in between, so the full time is expected exactly.
    EXPECT_EQ(timer.RemainingTime(), first.TrainingTime());
}

TEST(Houses, AnAgeUpOpensOneSlotAndSpeedsUpTheUnitHousesAsRushTimeDoesAll) {
    Village village;
    village.AgeUp();
    EXPECT_EQ(village.wallet.Gold(), rich - GameData::Current().upgradeAgeCosts[0]);
    EXPECT_TRUE(Village::Slot(village.barracks, 1).btnBuy->IsUsable());
    EXPECT_FALSE(Village::Slot(village.barracks, 2).btnBuy->IsUsable());

    // Rush time comes on top of the faster training that the new age brought, so the two factors
    // multiply.
    village.Manager().StartRushTimeEvent.Raise();
    BtnBuyUnit& slot = Village::Slot(village.barracks, 1);
    const double began = Clock::Now();
    slot.BuyAnUnit();
    ASSERT_TRUE(village.RunUntil([&] { return !village.Units(TeamID::PLAYER).empty(); }));
    // Halved by the rush and divided by the age ratio: at a ratio of 1.5, a unit of 12 seconds
    // would take 4.
    EXPECT_NEAR(Clock::Now() - began, slot.TrainingTime() / 2 / GameData::Current().ratioSpeedAge,
                0.05);
    // The centre gets the rush factor alone; the speed-up for the age goes to the unit houses.
    EXPECT_EQ(village.centre.processBar->speedFactor, 2);
}

TEST(Houses, AHouseTrainsOrUpgradesButNeverBoth) {
    Village village;
    BtnBuyUnit& miner = Village::Slot(village.centre, 0);
    miner.BuyAnUnit();
    // Refused, because a miner is in the queue. Once it is cancelled the same press succeeds, and
    // then it is the miner that is refused.
    village.upgrade.ButtonUpgrade();
    EXPECT_EQ(village.centre.State(), HouseState::TRAINING);

    miner.CancelAnUnit();
    village.upgrade.ButtonUpgrade();
    miner.BuyAnUnit();
    EXPECT_EQ(village.centre.State(), HouseState::UPGRADE);
    EXPECT_EQ(miner.QueueCount(), 0);

    village.upgrade.ButtonCancelUpgrade();
    // Time for a cancelled upgrade to complete if its timer were still running. The full wallet
    // then shows that both the miner and the upgrade were refunded.
    village.Run(30);
    EXPECT_EQ(village.team.Level(), 0);
    EXPECT_EQ(village.wallet.Gold(), rich);
}

TEST(Houses, AfterAnAgeUpTheButtonHeedsTheUnlockedAgesBeforeTheLevelsLimit) {
    struct Case {
        int level, maxAge;
        UpgradeState state;
    };
    // All cases look at the button after one age-up. At level 5 it reads Unavailable even where
    // maxAge is 1, which on level 11 gives Full, so the unlocked ages are checked first.
    for (auto [level, maxAge, state] :
         {Case{11, 3, UpgradeState::Avaible}, Case{11, 1, UpgradeState::Full},
          Case{5, 3, UpgradeState::Unavailable}, Case{5, 1, UpgradeState::Unavailable}}) {
        Village village(0, level, maxAge);
        village.AgeUp();
        EXPECT_EQ(village.upgrade.State(), state) << level << ", " << maxAge;
    }
}

TEST(Houses, AnUpgradeIsQuickOnlyOnAnEarlyLevelWhoseTutorialIsOpen) {
    for (const int level : {3, 5}) {
        Village village(0, level);
        // Without this key the level's tutorial counts as not yet passed. Level 3 then upgrades in
        // 2 seconds, while level 5 keeps the time from the table.
        SaveStore::Main().Remove(fmt::format("{}{}", GameConstant::PASSED_TUTORIAL_KEY, level));
        village.upgrade.ButtonUpgrade();
        EXPECT_EQ(village.centre.processBar->RemainingTime(),
                  level < 4 ? 2 : GameData::Current().upgradeAgeTimes[0]);
    }
}

TEST(Houses, ARuinStaysARuinThroughAnAgeUpAndTrainsOn) {
    Village village;
    TestBattle::Kill(*village.barracks.tower);
    village.AgeUp();
    const auto shown = village.barracks.Object().FindAllBelow<ModelRenderer>();
    // Exactly one model may be found below the house; a second would mean that the new age's
    // building was put up beside the ruin.
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown.front()->model, Model::Load("houses/barracks_1_ruin"));

    Village::Slot(village.barracks, 0).BuyAnUnit();
    EXPECT_TRUE(village.RunUntil([&] { return !village.Units(TeamID::PLAYER).empty(); }));
}

TEST(Houses, EachHouseKeepsItsOwnBadgeWhileItIsHidden) {
    Village village;
    Village::Slot(village.barracks, 0).BuyAnUnit();
    Village::Slot(village.barracks, 0).BuyAnUnit();
    for (const Ref<House>& house : village.team.houses) {
        // The badge of an idle house must stay at 0 and out of sight while the barracks count
        // their two orders, so no count may be shared between houses.
        const bool isBusy = house == &village.barracks;
        EXPECT_EQ(house->Badge()->Amount(), isBusy ? 2 : 0);
        EXPECT_EQ(house->Badge()->tf->IsActiveInScene(), isBusy);
    }
}

TEST(Houses, PlayingAnewReturnsToTheFirstAgeWithEmptyQueuesAndTheUpgradeOnOffer) {
    Village village(3);
    ASSERT_EQ(village.upgrade.State(), UpgradeState::Full);
    Village::Slot(village.barracks, 2).BuyAnUnit();
    // The village began at age 3 with nothing left to upgrade. A new game goes back to age 0
    // regardless of that, with its population limit, and the gold of the queued order is in the
    // wallet again.
    village.team.PlayGame();

    EXPECT_EQ(village.Manager().playerPopulation.Limit(), GameData::Current().limitPopulation[0]);
    EXPECT_EQ(village.upgrade.State(), UpgradeState::Avaible);
    EXPECT_EQ(village.wallet.Gold(), rich);
    EXPECT_EQ(village.barracks.Badge()->Amount(), 1) << "a reset leaves the badge's count";
}

TEST(Houses, AnUpgradeButtonInTheWorldIsFreeAndTheBuildingWorkLastsAsLongAsTheUpgrade) {
    Village village;
    SceneObject& lever = SceneObject::Create("Lever");
    // The lever is tapped in the world, not on the screen, so it needs a collider for the tap to
    // hit.
    lever.Add<SphereCollider>().radius = 2;
    lever.Add<UpgradeButton>().house = village.centre;

    SceneObject& site = SceneObject::Create("Site");
    auto& work = site.Add<UpgradeProcessingEffect>();
    work.startPTS = work.processingPTS = site.Add<ParticleEffect>();
    work.startPTS->loops = true;
    // Stopped beforehand, so that a playing effect later on can only come from ShowEffect. One
    // particle effect fills both roles here.
    work.startPTS->Stop();
    work.upgradeAnim = site.Add<Animator>(
        AnimationGraph::Make({{.clip = {"rest", 1, true}, .triggers = {"Completed"}},
                              {.clip = {"work", 1, true}, .triggers = {"Begin"}}}));
    // The effect knows nothing of the house's timer: it starts and ends with these two events,
    // which is how it comes to last as long as the upgrade.
    village.centre.UpgradeBeginEvent.Bind(work, &UpgradeProcessingEffect::ShowEffect);
    village.centre.UpgradeCompleteEvent.Bind(work, &UpgradeProcessingEffect::HideEffect);

    Finger(village.host).TapInWorld(lever.Position());
    village.Run(1.5);
    EXPECT_EQ(work.upgradeAnim->StateName(), "work");
    EXPECT_TRUE(work.startPTS->IsPlaying());

    ASSERT_TRUE(village.RunUntil([&] { return village.team.Level() == 1; }));
    village.Run(1.5);
    EXPECT_EQ(work.upgradeAnim->StateName(), "rest");
    EXPECT_FALSE(work.startPTS->IsPlaying());
    // Still the full amount after a completed upgrade, because the button in the world charges
    // nothing, unlike the centre's own.
    EXPECT_EQ(village.wallet.Gold(), rich);
}

TEST(Houses, OneShopIsOpenAtATimeAndNoneBeforeTheBattle) {
    TestBattle battle({.start = false});
    HouseControls& team = battle.Manager().HousesOf(TeamID::PLAYER);
    House& barracks = *At(team.houses, 0);
    // Ignored, since the battle has not started.
    barracks.KnockShop();
    EXPECT_FALSE(team.CurHouse());

    battle.Manager().StartGame();
    team.CenterHouse().KnockShop();
    // Knocking at another house moves the open shop there; knocking at the same one again closes
    // it.
    barracks.KnockShop();
    EXPECT_EQ(team.CurHouse(), &barracks);
    barracks.KnockShop();
    EXPECT_FALSE(team.CurHouse());
}

}  // namespace
