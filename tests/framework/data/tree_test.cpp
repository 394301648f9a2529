/*
 * Checks how the data tree decides what to write and what to read back. Items hold values in
 * memory, staging copies changed ones into the saver, and saving brings the saver's content to
 * storage; the tests look at each of these stages. An item also remembers its position in the
 * saver, which must stay right when entries are removed or imported. Lists, objects and the
 * inventory are tested for their own rules as well.
 */
#include <limits>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/storage/files.h"
#include "engine/storage/resources.h"
#include "tests/framework/data/sample_tree.h"
#include "tests/support/engine_test.h"

namespace Zentha::Pattern::Data {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class DataTree : public EngineTest {
protected:
    // Gives what has reached storage, as opposed to GetCurrentData, which also shows what is
    // merely staged.
    std::string Stored() const { return saver.GetSavedData(); }

    std::vector<int> BagIds() const {
        std::vector<int> ids(data.bag->Count());
        for (int i = 0; i < data.bag->Count(); ++i) ids[i] = (*data.bag)[i].Id();
        return ids;
    }

    // Takes a copy, so the id that the bag writes into it can be returned; -1 means refused.
    int Insert(InventoryItem item) { return data.bag->Insert(item) ? item.Id() : -1; }

    // The order matters: the next two members are references reached through this one.
    SampleManager& manager = SampleManager::Launch();
    SampleGroup& data = *manager.data;
    DataSaver& saver = *data.GetDataSaver();
};

TEST_F(DataTree, AnItemIsStagedOnlyAfterAChange) {
    // 5 is the default already, and a date that was not set cannot be moved, so neither counts as
    // a change.
    data.gold->SetValue(5);
    data.seen->AddDays(3);
    EXPECT_FALSE(data.Stage());

    data.seen->SetValue(Moment(2020, 1, 31, 10));
    // Staged here so that the next stage can succeed only through the two additions.
    data.Stage();
    // January 31 plus a month is cut to February 29 in a leap year; 11 hours before 10:00 is 23:00
    // on the 28th.
    data.seen->AddMonths(1);
    data.seen->AddHours(-11);
    EXPECT_TRUE(data.Stage());
    EXPECT_FALSE(data.Stage());
    EXPECT_EQ(data.GetJsonData(), R"([{"k":"0.5","v":"2/28/2020 11:00:00 PM"}])");
}

TEST_F(DataTree, AnUnreadableTextIsLoggedAndGivesTheDefault) {
    data.name->SetValue("unstaged");
    for (const char* key : {"0.0", "0.1", "0.2", "0.3", "0.5", "0.6", "0.7"}) saver.Set(key, "abc");
    // Drops the unstaged name, too: its key 0.4 has no entry, so it returns to its default.
    data.Reload(false);
    EXPECT_THAT(log.Texts(LogLevel::Error),
                ElementsAre("can not parse key 0.0 with value abc to int",
                            "can not parse key 0.1 with value abc to float",
                            "can not parse key 0.2 with value abc to long",
                            "can not parse key 0.3 with value abc to bool", HasSubstr("0.5"),
                            HasSubstr("0.6"), HasSubstr("0.7")));
    EXPECT_EQ(data.gold->Value(), 5);
    EXPECT_EQ(data.name->Value(), "nobody");
    EXPECT_THAT(data.steps->GetValues(), ElementsAre(1));

    // An empty text is no number and gives the default, but for a string it is a value of its own.
    saver.Set("0.0", "");
    saver.Set("0.4", "");
    data.Reload(true);
    EXPECT_EQ(data.gold->Value(), 5);
    EXPECT_EQ(data.name->Value(), "");
}

TEST_F(DataTree, AStoredNumberThatDoesNotFitIsUnreadableAndNotWrappedRound) {
    const auto load = [&](std::string_view number) {
        saver.Set("0.6", "[" + std::string(number) + "]");
        saver.Set("0.7", R"({"l":)" + std::string(number) + "}");
        data.Reload(false);
    };
    // Two are just outside the range of int, one is the largest unsigned 64-bit number, which
    // would wrap round to -1, and one is beyond any integer type.
    for (const char* number : {"2147483648", "-2147483649", "18446744073709551615", "1e300"}) {
        load(number);
        EXPECT_THAT(data.steps->GetValues(), ElementsAre(1)) << number;
        EXPECT_FALSE(data.worn->Value()) << number;
    }
    // The largest int still fits, and a whole number may be written with an exponent.
    for (const auto& [number, value] :
         {std::pair("2147483647", 2147483647), {"-7", -7}, {"2e3", 2000}}) {
        load(number);
        EXPECT_THAT(data.steps->GetValues(), ElementsAre(value));
        EXPECT_EQ(data.worn->Value().value().Level(), value);
    }
}

TEST_F(DataTree, AnItemWhoseWriteFailedStaysChanged) {
    DataGroup group(1);
    const auto number = group.AddData<IntegerData>(0);
    const auto list = group.AddData<ListData<int>>(1);
    const auto record = group.AddData<ObjectData<InventoryItem>>(2);
    // No saver "late" exists yet, so each of the three writes fails and logs an error.
    group.Load("", "late");
    number->SetValue(1);
    list->Add(2);
    record->SetValue(Item(3));
    EXPECT_FALSE(group.Stage());
    EXPECT_EQ(log.Texts(LogLevel::Error).size(), 3U);

    DataSaverContainer::CreateSaver("late");
    // No item is touched in between; the three entries arrive because a failed write left their
    // items marked as changed.
    group.Save();
    EXPECT_EQ(DataSaverContainer::GetAllDataKeyValues("late").value().size(), 3U);
}

TEST_F(DataTree, CleaningOneGroupNeverMisleadsAnother) {
    DataGroup other(1);
    const auto spent = other.AddData<IntegerData>(0);
    const auto kept = other.AddData<IntegerData>(1);
    const auto last = other.AddData<IntegerData>(2);
    other.Load("", "main");
    EXPECT_FALSE(other.Cleanable());
    // Four entries of two groups share one saver: gold at position 0, spent at 1, kept at 2 and
    // last at 3.
    for (const auto& item : {data.gold, spent, kept, last}) {
        item->SetValue(9);
        item->Stage();
    }

    data.gold->Reset();
    // Removing gold moves the others down by one. If kept still wrote to position 2, its 7 would
    // land on the entry of last.
    data.CleanData();
    spent->Reset();
    kept->SetValue(7);
    kept->Stage();
    other.CleanData();
    EXPECT_EQ(other.GetJsonData(), R"([{"k":"1.1","v":"7"},{"k":"1.2","v":"9"}])");
}

TEST_F(DataTree, EditsNeverReachADefault) {
    data.steps->Add(2);
    data.steps->Reset();
    // Both adding and overwriting are tried, since either would spoil the default if the list
    // shared it.
    data.steps->Set(0, 3);
    data.steps->Reset();
    EXPECT_THAT(data.steps->GetValues(), ElementsAre(1));
    EXPECT_THROW(data.steps->RemoveAt(1), Error);

    ObjectData<InventoryItem> record(1, Item(1, 1));
    record.Load("", "main");
    // The default object is staged once without an edit, as nothing is stored for it yet.
    EXPECT_TRUE(record.Stage());
    EXPECT_FALSE(record.Stage());
    // EditValue hands out the object itself, so the change is noticed when the item is next
    // staged.
    record.EditValue().SetLevel(9);
    EXPECT_TRUE(record.Stage());
    record.Reset();
    EXPECT_EQ(record.Value()->Level(), 1);
}

TEST_F(DataTree, AnInventoryGivesAndReusesIdsButNeverOneInUse) {
    EXPECT_EQ(Insert(Item(0)), 1);
    EXPECT_EQ(Insert(Item(10)), 10);
    EXPECT_EQ(Insert(Item(10)), -1);
    // An id of 0 is replaced by one above the highest in use, here 10 + 1.
    EXPECT_EQ(Insert(Item(0)), 11);
    EXPECT_TRUE(data.bag->Delete(11));
    EXPECT_FALSE(data.bag->Update(Item(11)));
    // The freed 11 is given again, but the next id is 13: given ids need not be consecutive.
    EXPECT_EQ(Insert(Item(0)), 11);
    EXPECT_EQ(Insert(Item(0)), 13);

    // Two items with one id refuse the whole batch, even though the bag has no 20.
    std::vector twins{Item(20), Item(20)};
    EXPECT_FALSE(data.bag->Insert(twins));
    data.bag->Delete(1);
    // Although 1 is free, a later item of the batch claims it, as another does 15. The item with 0
    // therefore gets 16.
    std::vector rivals{Item(0), Item(1), Item(15)};
    EXPECT_TRUE(data.bag->Insert(rivals));
    EXPECT_THAT(BagIds(), ElementsAre(10, 11, 13, 16, 1, 15));

    // With the largest int in use there is no higher id to give, and that is an error, not an
    // overflow.
    Insert(Item(std::numeric_limits<int>::max()));
    EXPECT_THROW(Insert(Item(0)), Error);
}

TEST_F(DataTree, AnInventorySortsByExchange) {
    std::vector items{Item(1, 2), Item(2, 2), Item(3, 1)};
    data.bag->Insert(items);
    data.Stage();
    data.bag->SortyById(false);
    // The items were in this order already, so sorting must not count as a change.
    EXPECT_FALSE(data.Stage());
    data.bag->SortByLevel(false);
    // Not a stable sort: the item of level 1 changes places with the first, which leaves 2 before
    // 1 although their levels are equal.
    EXPECT_THAT(BagIds(), ElementsAre(3, 2, 1));
    EXPECT_TRUE(data.Stage());
    data.bag->SortByLevel(true);
    EXPECT_THAT(BagIds(), ElementsAre(2, 1, 3));
}

TEST_F(DataTree, AGroupRefusesASecondChildWithOneId) {
    // The id belongs to a BoolData. The caller still gets a usable item with the id 3, but the
    // group keeps the old one, and asking for it as another type gives null.
    EXPECT_EQ(data.AddData<IntegerData>(3)->Id(), 3);
    EXPECT_TRUE(log.Contains("ID 3 is aldready exited!"));
    EXPECT_EQ(data.GetData<BoolData>(3), data.muted.get());
    EXPECT_EQ(data.GetData<IntegerData>(3), nullptr);
    EXPECT_THROW(DataGroup(1).GetRandomData<FunData>(), Error);
}

TEST_F(DataTree, AnAsyncSaveStagesOneLeafAFrameAndOutlivesItsGroup) {
    auto group = std::make_shared<DataGroup>(1);
    const auto inner = group->AddData<DataGroup>(5)->AddData<IntegerData>(0);
    const auto own = group->AddData<IntegerData>(1);
    group->Load("", "main");
    inner->SetValue(1);
    own->SetValue(2);

    int completions = 0;
    // The first leaf is staged within the call. The second request comes while this one is
    // running, and its callback, which would add 10, is not called.
    group->SaveAsync([&] { ++completions; });
    group->SaveAsync([&] { completions += 10; });
    EXPECT_EQ(saver.GetCurrentData(), R"([{"k":"1.5.0","v":"1"}])");
    host->Step();
    EXPECT_EQ(own->Index(), 1);
    // Both leaves are staged by now, but storage is written one frame later, together with the
    // callback.
    EXPECT_EQ(Stored(), "");
    host->Step();
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Stored(), R"([{"k":"1.5.0","v":"1"},{"k":"1.1","v":"2"}])");

    group->AddData<IntegerData>(2);
    group->StageAsync([&] { ++completions; });
    // The last owner lets go during the work, which must still finish and report.
    group.reset();
    host->Step(3);
    EXPECT_EQ(completions, 2);
}

TEST_F(DataTree, WhatWasStagedEarlierIsStoredByTheNextSave) {
    data.gold->SetValue(1);
    data.Stage();
    // Nothing has changed since Stage, yet the saver is ahead of storage and has to be written.
    data.Save();
    EXPECT_EQ(Stored(), R"([{"k":"0.0","v":"1"}])");

    data.gold->SetValue(2);
    data.Stage();
    // The staged 2 has not been saved; the restart must do it.
    Restart();
    EXPECT_EQ(SampleManager::Launch().data->gold->Value(), 2);
}

TEST_F(DataTree, APauseSavesAtMostEveryTenSeconds) {
    struct Case {
        int at, gold;
        std::string_view stored;
    };
    // The pause at 8 comes too early after the start, and the one at 30 is 5 seconds after the
    // save at 25. The pause at 50 has nothing to save and so does not begin a new wait, which lets
    // the one at 51 write 4.
    for (auto [at, gold, stored] : {Case{8, 1, ""}, Case{25, 2, "2"}, Case{30, 3, "2"},
                                    Case{36, 3, "3"}, Case{50, 3, "3"}, Case{51, 4, "4"}}) {
        // The times are absolute, so each case runs just the difference.
        host->Run(at - Clock::Now());
        data.gold->SetValue(gold);
        host->SetInBackground(true);
        host->SetInBackground(false);
        const auto pairs = DataSaverContainer::GetAllDataKeyValues("main");
        EXPECT_EQ(pairs ? pairs->at(0).v : "", stored) << at;
    }
}

TEST_F(DataTree, AnImportIsTakenUpAndNotOverwritten) {
    data.gold->SetValue(1);
    data.name->SetValue("old");
    manager.Save(true);
    manager.Import(
        R"([{"k":"main","v":"[{\"k\":\"0.2\",\"v\":\"8\"},{\"k\":\"0.0\",\"v\":\"7\"}]"}])");
    EXPECT_EQ(data.gold->Value(), 7);
    EXPECT_EQ(data.name->Value(), "nobody");
    data.gold->SetValue(6);
    manager.Save(true);
    EXPECT_EQ(Stored(), R"([{"k":"0.2","v":"8"},{"k":"0.0","v":"6"}])");
}

TEST_F(DataTree, AResourceIsReadPlainOrUnscrambled) {
    const AntiCheat::Encryption cipher;
    ReplaceFile(dataFolder.Path() / "a.txt", cipher.Encrypt("hello"));
    // Resources are looked up in this folder while the object lives.
    const ScopedResourceRoot root(dataFolder.Path());
    EXPECT_EQ(DataManager::LoadFile("a.txt", &cipher), "hello");
    EXPECT_EQ(DataManager::LoadFile("b.txt"), "");
    EXPECT_TRUE(log.Contains("File b.txt not found"));
}

}  // namespace
}  // namespace Zentha::Pattern::Data
