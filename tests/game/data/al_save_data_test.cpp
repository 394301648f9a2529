/*
 * Exercises a save wrapper that must be initialised before use, first on a list and a single
 * value, then from two threads at once.
 */
#include "game/data/al_save_data.h"

#include <thread>
#include <vector>

#include <gmock/gmock.h>

#include "tests/support/engine_test.h"

namespace {

using LockedSave = EngineTest;

TEST_F(LockedSave, KeepsValuesAndListsInTheStoreItIsGiven) {
    ALSaveData save;
    EXPECT_THROW(save.HasKey("ids"), Error);
    save.Init();
    EXPECT_FALSE(save.Contains(1, "ids"));
    EXPECT_THROW(save.RemoveAt<int>("ids", 0), Error);
    EXPECT_THROW(save.Get<int>("ids"), Error);
    EXPECT_FALSE(save.HasKey("ids"));

    for (const int id : {4, 5, 4, 6}) save.Add(id, "ids");
    save.Add(4, "ids", /*allowDuplicated=*/true);
    // The second 4 of the loop was refused, so the list is 4 5 6 4. Removing the first match
    // leaves 5 6 4, and index 1 then takes out the 6.
    save.Remove(4, "ids");
    save.RemoveAt<int>("ids", 1);
    EXPECT_THAT(SaveStore::Main().Get<std::vector<int>>("ids"), testing::ElementsAre(5, 4));

    const ALSaveData::File other{"other"};
    save.Save(9, "gold", other);
    // Clears the default file; the value in the other one stays.
    save.DeleteAll();
    EXPECT_EQ(save.IndexOf(5, "ids"), -1);
    EXPECT_EQ(save.Get<int>("gold", other), 9);
}

TEST_F(LockedSave, LosesNoAdditionFromAnotherThread) {
    ALSaveData save;
    save.Init();
    const auto addMany = [&save] {
        // Both threads add the same numbers, so duplicates must be allowed for the full 400 to be
        // kept.
        for (int i = 0; i < 200; ++i) save.Add(i, "ids", /*allowDuplicated=*/true);
    };
    std::thread other(addMany);
    addMany();
    other.join();
    EXPECT_EQ(save.Get<std::vector<int>>("ids").size(), 400U);
}

}  // namespace
