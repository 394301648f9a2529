/*
 * Checks the savers beneath the data tree: the order of keys, removal by position, deletion, text
 * files and the scrambled preferences. DataSaverContainer hands out savers by id and remembers
 * those ids across runs, whereas PreferencesSaver keeps typed values under a single preferences
 * key. Both hold changes in memory until they are saved, so several tests restart the engine to
 * see what was really stored.
 */
#include "framework/data/savers/saver.h"

#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "framework/data/savers/data_saver_container.h"
#include "framework/data/savers/preferences_saver.h"
#include "tests/support/engine_test.h"

namespace Zentha::Pattern::Data {
namespace {

using DataBasic::PreferencesSaver;
using Savers = EngineTest;

TEST(KeyOrder, IsByNumberWithPrefixesFirstAndTextsLast) {
    // Already in the expected order, so comparing two keys must give the sign of their positions.
    // 0.9 precedes 0.10 because parts compare as numbers, and 1a follows 10 because it is text.
    const std::vector<std::string> keys{"0",   "0.1", "0.1.2", "0.9", "0.10",
                                        "0.a", "2",   "10",    "1a",  "b"};
    for (std::size_t i = 0; i < keys.size(); ++i) {
        for (std::size_t j = 0; j < keys.size(); ++j) {
            EXPECT_EQ(KeyValue{keys[i]}.CompareTo({keys[j]}), (i > j) - (i < j))
                << keys[i] << " and " << keys[j];
        }
    }
}

TEST_F(Savers, RemoveExactlyThePositionsGiven) {
    DataSaver& saver = *DataSaverContainer::CreateSaver("a");
    for (const char* key : {"4", "3", "2", "1", "0"}) saver.Set(key, "");
    // Five entries have the positions 0 to 4, so 5 is outside. The valid 1 beside it must not be
    // removed either, as the result below shows.
    std::vector outside{1, 5};
    EXPECT_THROW(saver.RemoveKeys(outside), Error);
    // Positions 1 and 3 hold the keys 3 and 1; the repeated 1 counts once. The list is sorted
    // downwards in place, so a removal does not shift a position still to be handled.
    std::vector positions{1, 3, 1};
    saver.RemoveKeys(positions);
    EXPECT_THAT(positions, testing::ElementsAre(3, 1, 1));
    EXPECT_EQ(saver.GetCurrentData(), R"([{"k":"0","v":""},{"k":"2","v":""},{"k":"4","v":""}])");
    // The text above lists the keys in order, yet "4" keeps position 0: the order of the text is
    // not that of the positions.
    EXPECT_EQ(saver.IndexOf("4"), 0);
}

TEST_F(Savers, OfEarlierRunsAreDeletedOnlyByTheToolsCall) {
    DataSaverContainer::CreateSaver("old")->Set("0", "1");
    DataSaverContainer::GetSaver("old")->Save();
    Restart();
    // Set but not saved. DeleteAll empties this saver of the current run and leaves the stored
    // data of "old", which has no saver now.
    DataSaverContainer::CreateSaver("new")->Set("0", "2");
    DataSaverContainer::DeleteAll();
    DataSaverContainer::LogData();
    EXPECT_THAT(log.Texts(LogLevel::Info),
                testing::ElementsAre(R"(Key old: [{"k":"0","v":"1"}])", "Key new: []"));

    DataSaverContainer::DeleteAllStored();
    EXPECT_FALSE(Preferences::Has("old"));
    // The ids stay listed even after their data is deleted.
    EXPECT_THAT(DataSaverContainer::GetSaverKeys(), testing::ElementsAre("old", "new"));
}

TEST_F(Savers, ATextFileIsAsciiAndLoggedOnlyOnceWritten) {
    const auto file = dataFolder.Path() / "note.txt";
    Saver::Save(dataFolder.Path(), "note", "Zoë €5", ".txt");
    // One question mark stands for each character, not for each byte: ë has two bytes in UTF-8 and
    // € three.
    EXPECT_EQ(ReadFile(file), "Zo? ?5");
    EXPECT_TRUE(log.Contains("Saved : file name = note"));

    // The message of the successful save has to go first, or the check at the end would find it.
    log.Clear();
    // The folder given is a regular file, so nothing can be created in it.
    EXPECT_THROW(Saver::Save(file, "inside", "x", ".txt"), Error);
    EXPECT_THROW(Saver::Save(file / "inside", KeyValue{}), Error);
    EXPECT_FALSE(log.Contains("Saved"));
}

TEST_F(Savers, ThePreferencesSaverKeepsEveryTypeScrambled) {
    PreferencesSaver::Set("count", 5);
    // A second cipher made with its defaults gives the same text as the saver's own, which is why
    // the stored form can be predicted.
    const AntiCheat::Encryption cipher;
    PreferencesSaver::SaveAll();
    EXPECT_EQ(Preferences::GetText("mcekrosyd"), R"({"data":[{"k":")" + cipher.Encrypt("count") +
                                                     R"(","v":")" + cipher.Encrypt("5") + "\"}]}");

    // Entries are found by their scrambled key. Setting by position replaces the 5, here with a
    // value of another type.
    PreferencesSaver::Set(PreferencesSaver::FindIndex(cipher.Encrypt("count")), 2.5f);
    PreferencesSaver::Set("name", "Zed");
    PreferencesSaver::Set("on", true);
    PreferencesSaver::Set("spot", Vec3(0.1f, 2, 3));
    PreferencesSaver::Set("gone", Vec2(1, 2));
    PreferencesSaver::DeleteKey("gone");
    PreferencesSaver::SaveAll();
    Restart();
    EXPECT_EQ(PreferencesSaver::GetNumber("count"), 2.5f);
    EXPECT_EQ(PreferencesSaver::GetString("name"), "Zed");
    EXPECT_TRUE(PreferencesSaver::GetBoolean("on"));
    // A stored Vec3 can be read as a Vec2, which drops the third number. Below, a text read as a
    // number and a number read as a vector give the fallback.
    EXPECT_EQ(PreferencesSaver::GetVector2("spot"), Vec2(0.1f, 2));
    EXPECT_EQ(PreferencesSaver::GetString("gone", "none"), "none");
    EXPECT_EQ(PreferencesSaver::GetNumber("name", 7), 7);
    EXPECT_EQ(PreferencesSaver::GetVector3("count", Vec3(7)), Vec3(7));
    // Four entries are left at positions 0 to 3, so 4 is the first one outside.
    EXPECT_THROW(PreferencesSaver::Set(4, 0), Error);
}

TEST_F(Savers, DeletedPreferencesDoNotComeBack) {
    PreferencesSaver::Set("old", 1);
    PreferencesSaver::SaveAll();
    PreferencesSaver::DeleteAll();
    EXPECT_FALSE(Preferences::Has("mcekrosyd"));
    // Had DeleteAll cleared just the storage, this save would write "old" back from memory.
    PreferencesSaver::Set("new", 2);
    PreferencesSaver::SaveAll();
    Restart();
    EXPECT_EQ(PreferencesSaver::GetNumber("old", -1), -1);
    EXPECT_EQ(PreferencesSaver::GetNumber("new"), 2);
}

}  // namespace
}  // namespace Zentha::Pattern::Data
