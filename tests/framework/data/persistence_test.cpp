/*
 * Drives a filled sample tree through saving, restart, backup and restore, and checks what is left
 * in storage at each point. The parameterised tests repeat this for preferences and files, each
 * with three degrees of scrambling. Further tests pin the exact stored text and the layout of a
 * save file, and show that damaged input is refused without changing what is stored. Storage
 * outlives a restart of the test engine, while managers and savers have to be created again.
 */
#include <filesystem>
#include <string>
#include <tuple>

#include <gmock/gmock.h>

#include "engine/storage/data_files.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "framework/data/savers/backup_reader.h"
#include "framework/data/savers/binary_saver.h"
#include "tests/framework/data/sample_tree.h"
#include "tests/support/engine_test.h"

namespace Zentha::Pattern::Data {
namespace {

using Container = DataSaverContainer;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Holds a non-ASCII letter, quotes, a backslash and a newline, all of which must survive JSON that
// is nested in JSON.
constexpr std::string_view Name = "Zoë \"the\\bold\"\n";

// Gives each item a value that differs from its default, so that a value lost on the way cannot
// pass for a kept one. The score is too large for 32 bits.
void Fill(SampleGroup& data) {
    data.gold->SetValue(-25);
    data.volume->SetValue(0.3f);
    data.score->SetValue(9'000'000'000);
    data.muted->SetValue(true);
    data.name->SetValue(std::string(Name));
    data.seen->SetValue(Moment(2020, 2, 29, 13, 5, 7));
    data.steps->Add(8);
    data.worn->SetValue(Item(4, 2));
    // The id 0 asks the bag to choose one. Insert writes it back into its argument, which
    // therefore has to be a variable.
    InventoryItem found = Item(0, 3);
    data.bag->Insert(found);
    data.wealth->SetValue(Common::BigNumberAlpha(5e11f, 30));
    data.task->Start(100);
    data.counter->Start(60);
}

// Counterpart of Fill. The steps keep their default 1 before the added 8. The countdowns are
// compared with their full length, so this must be called before the host runs for a while.
void ExpectFilled(SampleGroup& data) {
    EXPECT_EQ(data.gold->Value(), -25);
    EXPECT_EQ(data.volume->Value(), 0.3f);
    EXPECT_EQ(data.score->Value(), 9'000'000'000);
    EXPECT_TRUE(data.muted->Value());
    EXPECT_EQ(data.name->Value(), Name);
    EXPECT_EQ(data.seen->Value(), Moment(2020, 2, 29, 13, 5, 7));
    EXPECT_THAT(data.steps->GetValues(), ElementsAre(1, 8));
    EXPECT_EQ(data.worn->Value().value().Level(), 2);
    EXPECT_EQ(data.bag->GetBuzzedItems().at(0).Level(), 3);
    EXPECT_EQ(data.wealth->Value().ReadableValue(), 5e11f);
    EXPECT_EQ(data.wealth->Value().Pow(), 30);
    EXPECT_EQ(data.task->RemainSeconds(), 100);
    EXPECT_EQ(data.counter->GetRemainSeconds(), 60);
}

// Values and KeysToo both pass a cipher to the saver; they differ in ENCRYPT_KEY, which Relaunch
// sets for KeysToo alone.
enum class Scramble { Nothing, Values, KeysToo };

class Persistence : public EngineTest,
                    public testing::WithParamInterface<std::tuple<bool, Scramble>> {
protected:
    // Restarts under the backend and scrambling of the current parameter. The settings are
    // assigned between the restart and Launch, because Launch creates the saver that has to work
    // under them.
    SampleManager& Relaunch() {
        Restart();
        Container::Settings() = {.USE_PREFERENCES = !inFiles,
                                 .USE_BINARY = inFiles,
                                 .ENCRYPT_KEY = scramble == Scramble::KeysToo};
        if (scramble == Scramble::Nothing) return SampleManager::Launch();
        return SampleManager::Launch(std::make_shared<AntiCheat::Encryption>());
    }

    const bool inFiles = std::get<0>(GetParam());
    const Scramble scramble = std::get<1>(GetParam());
    const std::filesystem::path backup = dataFolder.Path() / "backup.json";
};

INSTANTIATE_TEST_SUITE_P(EveryBackend, Persistence,
                         testing::Combine(testing::Bool(),
                                          testing::Values(Scramble::Nothing, Scramble::Values,
                                                          Scramble::KeysToo)));

TEST_P(Persistence, EveryKindOfItemSurvivesSaveRestartBackupAndRestore) {
    // Nothing saves explicitly here: the restart inside the second Relaunch has to store what Fill
    // changed.
    Fill(*Relaunch().data);
    ExpectFilled(*Relaunch().data);

    const std::string stored = Container::GetData("main");
    EXPECT_EQ(DataFiles::Exists("main.sav"), inFiles);
    EXPECT_EQ(Preferences::Has("main"), !inFiles);
    // The score shows whether values are readable and the bag's key 0.8.1 whether keys are. With
    // Scramble::Values the key can be found but the score cannot.
    EXPECT_EQ(stored.find("9000000000") != stored.npos, scramble == Scramble::Nothing);
    EXPECT_EQ(stored.find("\"0.8.1\"") != stored.npos, scramble != Scramble::KeysToo);

    Container::BackupData(backup);
    Container::DeleteAll();
    SampleManager& wiped = Relaunch();
    EXPECT_EQ(wiped.data->gold->Value(), 5);
    // Staging another value gives the restore something to replace; otherwise a restore that
    // merely filled gaps would pass.
    wiped.data->gold->SetValue(77);
    wiped.data->Stage();

    Container::RestoreData(backup);
    // The running tree takes the restored data up when it is reloaded. The Relaunch below then
    // proves that the data also reached storage.
    wiped.Reload(false);
    ExpectFilled(*wiped.data);
    ExpectFilled(*Relaunch().data);
    EXPECT_THAT(log.Texts(LogLevel::Error), testing::IsEmpty());
}

// A restore must check the whole backup before it writes the first entry. The sound entry put in
// front would empty "main" if it were applied early, and the comparison with the earlier data
// would show that.
TEST_P(Persistence, ABadBackupIsRefusedWholeAndChangesNothing) {
    Fill(*Relaunch().data);
    SampleManager& manager = Relaunch();
    const std::string good = Container::GetAllData();

    // Each follows a sound entry, which must not be written either.
    const auto after = [](const std::string& entry) {
        return R"([{"k":"main","v":"[]"},)" + entry + "]";
    };
    const auto named = [&](const std::string& id) {
        return after(R"({"k":")" + id + R"(","v":"[]"})");
    };
    // Brackets nested 200,000 deep must be refused with an error, not followed until the stack
    // runs out.
    const std::string deep = std::string(200'000, '[') + std::string(200'000, ']');
    // Pairs a backup with a part of the expected message. A saver id also serves as a file name,
    // so slashes and ".." are refused, and the stored id list joins ids with colons, so an id may
    // not contain one. The first two reserved ids are keys under which the id list and the
    // PreferencesSaver keep their own data.
    const std::pair<std::string, std::string_view> cases[] = {
        {good.substr(0, good.size() / 2), "backup is damaged"},
        {"\xFF\xFE junk", "backup is damaged"},
        {after(R"({"x":)" + deep + R"(,"k":"a","v":""})"), "nested"},
        {R"({"k":"main","v":"[]"})", "not a list"},
        {after(R"({"k":"a"})"), "not a list"},
        {after(R"({"k":"a","v":"[{\"k\":\"0\""})"), "saver \"a\" is damaged"},
        {after(R"({"k":"a","v":"[1]"})"), "saver \"a\" is not a list"},
        {named("main"), "twice"},
        {named(""), "printable"},
        {named("a\\u0000b"), "printable"},
        {named(std::string(300, 'a')), "printable"},
        {named("../out"), "slash"},
        {named("/tmp/out"), "slash"},
        {named("a\\\\b"), "slash"},
        {named(".."), "slash"},
        {named("a:b"), "colon"},
        {named("2429775890019602"), "reserved"},
        {named("mcekrosyd"), "reserved"},
        {named("FailedEvents"), "reserved"},
    };
    for (const auto& [bytes, complaint] : cases) {
        // The trace is cut to 80 characters because the nested case has over 400,000.
        SCOPED_TRACE(bytes.substr(0, 80));
        ReplaceFile(backup, bytes);
        EXPECT_THAT([&] { Container::RestoreData(backup); },
                    ThrowsMessage<Error>(HasSubstr(complaint)));
        EXPECT_THROW(manager.Import(bytes), Error);
        EXPECT_EQ(Container::GetAllData(), good);
    }
    // Each proper prefix of a good backup must fail, including the empty one, so a file cut off at
    // any byte is noticed.
    for (std::size_t size = 0; size < good.size(); ++size) {
        EXPECT_THROW(ReadBackup(std::string_view(good).substr(0, size)), Error) << size;
    }
    // Without a cipher "?" is ordinary text. With one it cannot be unscrambled, and the import is
    // refused.
    if (scramble != Scramble::Nothing) {
        EXPECT_THROW(manager.Import(R"([{"k":"main","v":"[{\"k\":\"0\",\"v\":\"?\"}]"}])"), Error);
    }
    ExpectFilled(*Relaunch().data);
}

using StoredForm = EngineTest;

TEST_F(StoredForm, OfATreeItsIdListAndItsBackupIsFixed) {
    SampleManager& manager = SampleManager::Launch();
    Fill(*manager.data);
    manager.data->name->SetValue("Zed");
    // The two timers go, since a countdown that loses the time away has to store something that
    // depends on the clock, and the text below is fixed.
    manager.data->RemoveData(10);
    manager.data->RemoveData(11);
    manager.Save(true);
    // A key joins the ids from the group down, so gold is 0.0. The bag and the big number spread
    // over several keys of their own, such as 0.9.0 and 0.9.1 for 5e11 and 30.
    EXPECT_EQ(Preferences::GetText("main"),
              R"([{"k":"0.0","v":"-25"},{"k":"0.1","v":"0.3"},{"k":"0.2","v":"9000000000"},)"
              R"({"k":"0.3","v":"True"},{"k":"0.4","v":"Zed"},)"
              R"({"k":"0.5","v":"2/29/2020 1:05:07 PM"},{"k":"0.6","v":"[1,8]"},)"
              R"({"k":"0.7","v":"{\"b\":0,\"id\":4,\"r\":0,\"l\":2,\"q\":0}"},)"
              R"({"k":"0.8.0","v":"[{\"b\":0,\"id\":1,\"r\":0,\"l\":3,\"q\":0}]"},)"
              R"({"k":"0.8.1","v":"1"},{"k":"0.8.3","v":"[1]"},)"
              R"({"k":"0.9.0","v":"5E+11"},{"k":"0.9.1","v":"30"}])");

    Container::DeleteAll();
    Restart();
    DataSaver& other = *Container::CreateSaver("other");
    ASSERT_NE(Container::CreateSaver("main"), nullptr);
    EXPECT_EQ(Container::CreateSaver("main"), nullptr);
    EXPECT_TRUE(log.Contains("Saver main Existed"));
    // "main" comes first although "other" was created first in this run: the id from the earlier
    // run stays listed after DeleteAll.
    EXPECT_EQ(Preferences::GetText("2429775890019602"), "main:other");

    other.Set("1", "x");
    other.Save();
    Container::BackupData(dataFolder.Path() / "backup");
    EXPECT_EQ(ReadFile(dataFolder.Path() / "backup"),
              R"([{"k":"main","v":"[]"},{"k":"other","v":"[{\"k\":\"1\",\"v\":\"x\"}]"}])"
              "\n");
    // The header is the four letters, the length 9 and the CRC-32 of the text, 0xCBF43926, both
    // with the low byte first. The count 12 is needed because the literal contains zero bytes.
    EXPECT_EQ(DataBasic::BinarySaver::DataWrap{"123456789"}.ToBytes(),
              std::string("ZSV1\x09\0\0\0\x26\x39\xF4\xCB", 12) + "123456789");
}

using SaveFile = EngineTest;

TEST_F(SaveFile, ThatIsDamagedIsRefusedAndKeptUntilABackupReplacesIt) {
    Container::Settings().USE_BINARY = true;
    Container::SetData("main", R"([{"k":"0.0","v":"9"}])");
    const std::string good = DataFiles::Read("main.sav");

    // One byte too many, a length far beyond the data, and an intact wrapper around a text that is
    // not a list of pairs.
    std::vector<std::string> damaged{good + "x", "ZSV1" + std::string(8, '\xFF'),
                                     DataBasic::BinarySaver::DataWrap{"[1]"}.ToBytes()};
    // Adds each proper prefix, down to the empty file, and a copy with one bit flipped at each
    // position, so header, length, checksum and text are all covered.
    for (std::size_t at = 0; at < good.size(); ++at) {
        damaged.push_back(good.substr(0, at));
        damaged.emplace_back(good)[at] ^= 1;
    }
    for (const std::string& bytes : damaged) {
        DataFiles::Write("main.sav", bytes);
        EXPECT_THAT([] { SampleManager::Launch(); },
                    ThrowsMessage<Error>(HasSubstr("main.sav is damaged")));
        // A refused file leaves no saver behind, so a later save cannot overwrite the bytes the
        // player might still recover.
        EXPECT_EQ(Container::GetSaver("main"), nullptr);
        EXPECT_EQ(DataFiles::Read("main.sav"), bytes);
    }

    // The file is still damaged from the last round and "main" has no saver, so the import has to
    // replace it without reading it.
    Container::ImportData(R"([{"k":"main","v":"[{\"k\":\"0.0\",\"v\":\"3\"}]"}])");
    EXPECT_EQ(SampleManager::Launch().data->gold->Value(), 3);
}

TEST_F(SaveFile, ThatCouldNotBeWrittenIsWrittenByTheNextSave) {
    Container::Settings().USE_BINARY = true;
    SampleManager& manager = SampleManager::Launch();
    manager.data->gold->SetValue(6);
    // A directory in the place of the file makes the write fail.
    std::filesystem::create_directory(DataFiles::PathOf("main.sav"));
    EXPECT_THROW(manager.Save(true), Error);

    std::filesystem::remove(DataFiles::PathOf("main.sav"));
    // Nothing has changed since the failed save, so this one writes only if the failure left the
    // data marked as unsaved.
    manager.Save(true);
    EXPECT_EQ(Container::GetData("main"), R"([{"k":"0.0","v":"6"}])");
}

}  // namespace
}  // namespace Zentha::Pattern::Data
