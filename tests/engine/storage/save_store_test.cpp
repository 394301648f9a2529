/*
 * Exercises SaveStore through whole engine runs: values are set in a store, reach the disk when a
 * frame ends or the game goes to the background, and are read back after a restart or from the
 * files. Entries of the main store lie under the name "save" in a SaveFolder. A folder admits one
 * SaveFolder at a time, so a test that needs its own opens a copy of the data or ends the host
 * first.
 */
#include "engine/storage/save_store.h"

#include <gmock/gmock.h>

#include "engine/base/json.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "engine/storage/save_folder.h"
#include "engine/storage/storage.h"
#include "tests/support/engine_test.h"

namespace {

enum class Hero { None, Knight };

constexpr auto NamesOf(Hero) {
    return std::to_array<EnumName<Hero>>({{Hero::None, "None"}, {Hero::Knight, "Knight"}});
}

struct Land {
    int id = 0;
    int stars = 0;
    bool operator==(const Land&) const = default;
};

void to_json(Json& json, const Land& land) { json = {{"id", land.id}, {"stars", land.stars}}; }
// The lookups throw if the JSON is not an object with both keys, as with the array [1] stored
// under "Land" below, and Get then returns its fallback.
void from_json(const Json& json, Land& land) { land = {json.at("id"), json.at("stars")}; }

class SaveStoreTest : public EngineTest {
protected:
    /// The gold that a launch would find if the game were killed now.
    std::optional<SaveValue> GoldOnDisk() const {
        const TemporaryFolder snapshot;
        std::filesystem::copy(dataFolder.Path(), snapshot.Path());
        const SaveFolder found(snapshot.Path());
        const SaveValue* gold = found.Find("save", "Gold");
        return gold ? std::optional(*gold) : std::nullopt;
    }

    SaveStore save = SaveStore::Main();
};

TEST_F(SaveStoreTest, EveryKindOfValueSurvivesARestartExactly) {
    const Moment date = Moment(2026, 2, 28, 23, 59, 1).PlusSeconds(0.25);
    // The explicit length of 25 keeps the null byte and the invalid UTF-8 byte after it in the
    // string, which serves as key and value alike.
    const std::string text("'; DROP TABLE entries; \0\xFF", 25);
    save.Set("int", -5);
    save.Set("bool", true);
    save.Set("float", 1.0f / 3);
    save.Set(text, text);
    save.Set("", "");
    save.Set("date", date);
    save.Set("hero", Hero::Knight);
    save.Set("lands", std::vector{Land{1, 3}, Land{2, 0}});
    Restart();

    EXPECT_EQ(save.Get<int>("int"), -5);
    EXPECT_EQ(save.Get<bool>("bool"), true);
    EXPECT_EQ(save.Get<float>("float"), 1.0f / 3);
    EXPECT_EQ(save.Get<std::string>(text), text);
    EXPECT_EQ(save.Get<std::string>(""), "");
    EXPECT_EQ(save.Get<Moment>("date"), date);
    EXPECT_EQ(save.Get<Hero>("hero"), Hero::Knight);
    EXPECT_EQ(save.Get<std::vector<Land>>("lands"), (std::vector{Land{1, 3}, Land{2, 0}}));
    EXPECT_EQ(save.Get("missing", 4), 4);
    EXPECT_THROW(save.Get<int>("missing"), Error);
}

TEST_F(SaveStoreTest, RemovingAndClearingReachTheDiskAndLeaveOtherStoresAlone) {
    // This store bears the name "preferences", yet clearing it must leave the entries of
    // Preferences alone.
    const SaveStore other = SaveStore::Named("preferences");
    save.Set("key", 1);
    save.Set("gone", 1);
    other.Set("key", 2);
    Preferences::SetNumber("key", 3);
    // The step commits "gone" first, so its removal has to reach the disk and not merely cancel a
    // pending write.
    host->Step();
    save.Remove("gone");
    other.Clear();
    Restart();

    EXPECT_EQ(save.Get("key", 0), 1);
    EXPECT_FALSE(save.Has("gone"));
    EXPECT_FALSE(other.Has("key"));
    EXPECT_EQ(Preferences::GetNumber("key"), 3);
}

TEST_F(SaveStoreTest, CommitsAtTheEndOfTheFrameAndOnBackgrounding) {
    save.Set("Gold", 10);
    EXPECT_EQ(GoldOnDisk(), std::nullopt);
    host->Step();
    EXPECT_EQ(GoldOnDisk(), SaveValue(10));

    // The listener sets its value during the pause event itself, so the commit on backgrounding
    // must come after the listeners. No frame runs in between.
    Engine::Current().pauseChanged.Add([this] { save.Set("Gold", 20); });
    host->SetInBackground(true);
    EXPECT_EQ(GoldOnDisk(), SaveValue(20));
    EXPECT_EQ(SaveDatabase::Read(dataFolder.Path() / SaveFolder::CopyName).at(0).value,
              SaveValue(20));
}

TEST_F(SaveStoreTest, AValueOfTheWrongTypeIsLoggedOnceAndNeverLost) {
    save.Set("Gold", "plenty");
    // Cut to 32 bits, this value would read as 0 too, so the log entry is what shows that it was
    // rejected.
    save.Set("Huge", std::int64_t{1} << 40);
    save.Set("Land", std::vector{1});
    EXPECT_EQ(save.Get("Gold", 0), 0);
    EXPECT_EQ(save.Get("Gold", 0), 0);
    EXPECT_EQ(save.Get("Huge", 0), 0);
    EXPECT_EQ(save.Get("Land", Land{9, 9}), (Land{9, 9}));
    EXPECT_THAT(log.Texts(LogLevel::Error),
                testing::ElementsAre(testing::HasSubstr("Gold"), testing::HasSubstr("Huge"),
                                     testing::HasSubstr("Land")));
    EXPECT_EQ(save.Get<std::string>("Gold"), "plenty");

    // The text that the number replaces is kept under "replaced/save". Ending the host releases
    // the folder for the test to open.
    save.Set("Gold", 5);
    host.reset();
    EXPECT_EQ(*SaveFolder(dataFolder.Path()).Find("replaced/save", "Gold"),
              SaveValue(std::string("plenty")));
}

TEST_F(SaveStoreTest, DamageFoundAtTheStartReachesAListenerOnce) {
    save.Set("Gold", 10);
    host.reset();
    ReplaceFile(dataFolder.Path() / SaveFolder::FileName, "ruin");
    Restart();

    std::vector<StorageProblem::Kind> heard;
    // The damage was found during the restart, before this listener existed, so the problem has to
    // wait for a frame to deliver it. Three frames show that it is not repeated.
    Storage::ProblemArose().Add(
        [&](const StorageProblem& problem) { heard.push_back(problem.kind); });
    host->Step(3);
    EXPECT_EQ(heard, std::vector{StorageProblem::Kind::Restored});
    EXPECT_EQ(save.Get("Gold", 0), 10);
}

}  // namespace
