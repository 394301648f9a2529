/*
 * Checks that purchases from the local store are credited once, refused with a reason, or
 * cancelled, even when the game dies midway. Connect listens for failures and opens the store, and
 * CreditPurchases adds 100 gold and completes each purchase. Listeners belong to one run of the
 * engine, so both are called again after a restart. Gold is read from the save store, which shows
 * what outlived the restart.
 */
#include "engine/services/local_store.h"

#include <gmock/gmock.h>

#include "engine/storage/save_store.h"
#include "tests/engine/services/sheet_test.h"

namespace {

using testing::ElementsAre;

class LocalStoreTest : public SheetTest {
protected:
    static StoreClient& Store() { return StoreClient::Current(); }
    static int Gold() { return SaveStore::Main().Get("Gold", 0); }

    void Connect() {
        Store().purchaseFailed.Add(
            [this](const std::string&, StoreFailure reason) { failures.push_back(reason); });
        Store().Connect({"gold_1", "gold_2", "unlisted"});
        host->Step();
    }

    static void CreditPurchases() {
        Store().purchased.Add([](const StorePurchase& purchase) {
            SaveStore::Main().Set("Gold", Gold() + 100);
            Store().Complete(purchase);
        });
    }

    /// Starts again on what the disk holds now, without the commit that quitting makes.
    void KillAndRestart() {
        // The copy must come before Restart, because quitting commits to the old folder. The next
        // engine then starts from the state before that commit.
        const std::filesystem::path remains = graveyard.Path() / std::to_string(++kills);
        std::filesystem::copy(settings.dataFolder, remains);
        settings.dataFolder = remains;
        Restart();
    }

    // Members are destroyed before the base class, so without this the graveyard folder would
    // vanish under a running engine.
    ~LocalStoreTest() override { host.reset(); }

    std::vector<StoreFailure> failures;

private:
    TemporaryFolder graveyard;
    int kills = 0;
};

TEST_F(LocalStoreTest, APurchaseIsCreditedExactlyOnceWhicheverFrameTheGameIsKilledIn) {
    int expected = 0;
    for (int frames = 1; frames <= 3; ++frames) {
        CreditPurchases();
        Connect();
        Store().Buy("gold_1");
        Tap(LocalStore::BuyButton);
        host->Step(frames);
        expected += 100;
        // The first launch may still have to deliver the purchase. The second shows that it does
        // not come again.
        for (int launch = 0; launch < 2; ++launch) {
            KillAndRestart();
            CreditPurchases();
            Connect();
            host->Step(3);
            EXPECT_EQ(Gold(), expected) << frames << " frames, launch " << launch;
        }
        Restart();
    }
}

TEST_F(LocalStoreTest, APurchaseThatNobodyCompletedComesAgainOnRequestButOnlyOnce) {
    Connect();
    Store().Buy("gold_1");
    Tap(LocalStore::BuyButton);
    host->Step(5);

    CreditPurchases();
    // Two requests before the next step still lead to one delivery: 100 gold, not 200.
    Store().RedeliverOpenPurchases();
    Store().RedeliverOpenPurchases();
    host->Step(5);
    EXPECT_EQ(Gold(), 100);
}

TEST_F(LocalStoreTest, EveryRefusalGivesItsReasonAndChargesNothing) {
    CreditPurchases();
    // Connect adds the failure listener after this call and still receives NotConnected, so the
    // refusal is reported later and not from inside Buy.
    Store().Buy("gold_1");
    Connect();
    Store().Buy("unlisted");
    // This opens the sheet. The two purchases tried while it is open give a single Busy between
    // them.
    Store().Buy("gold_1");
    Store().Buy("gold_1");
    Store().Buy("gold_2");
    Tap(LocalStore::CancelButton);
    host->Step(3);

    using enum StoreFailure;
    EXPECT_THAT(failures, ElementsAre(NotConnected, UnknownProduct, Busy, Cancelled));
    EXPECT_FALSE(IsShown("StoreSheet"));
    EXPECT_EQ(Gold(), 0);
}

TEST_F(LocalStoreTest, TheBackKeyCancelsAndDoesNotReachTheGame) {
    Connect();
    Store().Buy("gold_1");
    InputFeed::PressKey(Key::Back);
    host->Step();
    // The open sheet takes the key, so the game does not see it go down in that frame.
    EXPECT_FALSE(Input::KeyWentDown(Key::Back));
    host->Step(2);
    EXPECT_THAT(failures, ElementsAre(StoreFailure::Cancelled));
}

}  // namespace
