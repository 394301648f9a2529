/*
 * Puts a save folder through kills, damage, a full disk, missing write access and a second user,
 * then checks both the values that come back and the problems reported. The fixture gives a test
 * its own temporary root. SaveGold and SavedGold open a SaveFolder just for the length of the
 * call, because a second one on the same folder throws DataFolderInUse while the first lives.
 * Tests that change the files by hand therefore do so between two openings.
 */
#include "engine/storage/save_folder.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <functional>
#include <thread>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "engine/base/temporary_folder.h"
#include "engine/storage/files.h"
#include "tests/support/full_disk.h"

namespace {

namespace fs = std::filesystem;
using Kind = StorageProblem::Kind;

// Gives -1 for a missing key; a value of another type makes std::get throw.
std::int64_t Number(const SaveFolder& save, std::string_view key) {
    const SaveValue* value = save.Find("save", key);
    return value ? std::get<std::int64_t>(*value) : -1;
}

std::vector<Kind> ProblemsOf(const SaveFolder& save) {
    std::vector<Kind> kinds;
    for (const StorageProblem& problem : save.Problems()) kinds.push_back(problem.kind);
    return kinds;
}

class SaveFolderTest : public testing::Test {
protected:
    void SaveGold(std::int64_t gold) const {
        SaveFolder save(folder);
        save.Set("save", "Gold", gold);
        save.Flush();
    }

    std::int64_t SavedGold() const { return Number(SaveFolder(folder), "Gold"); }

    LogCapture log;
    TemporaryFolder root;
    // The characters ?, # and % would change the meaning of a path that was passed on as a URI
    // without escaping.
    fs::path folder = root.Path() / "a folder?#%";
    fs::path file = folder / SaveFolder::FileName;
    fs::path copy = folder / SaveFolder::CopyName;
};

TEST_F(SaveFolderTest, AWriterKilledAtAnyMomentLeavesWholeCommitsOnly) {
    std::int64_t reached = 0;
    for (int round = 0; round < 20; ++round) {
        std::array<int, 2> progress{};
        ASSERT_EQ(pipe(progress.data()), 0);
        const pid_t writer = fork();
        if (writer == 0) {
            SaveFolder save(folder);
            for (std::int64_t level = reached + 1;; ++level) {
                // Gold and Level add up to 1,000,000 and are set at opposite ends of the commit,
                // so half a commit would break the sum checked after the kill. At level 3, Gold is
                // 999,997.
                save.Set("save", "Gold", 1'000'000 - level);
                // Several pages between the two keys, so that a commit is many writes.
                save.Set("save", "History",
                         std::string(40'000, static_cast<char>('a' + level % 26)));
                save.Set("save", "Level", level);
                save.Commit();
                // The first commit of a round is announced through the pipe, so the parent kills
                // once there is progress to find and Level must exceed reached.
                if (level == reached + 1 && write(progress[1], "!", 1) != 1) std::abort();
            }
        }
        // Without the parent's own write end, read returns 0 instead of blocking forever if the
        // child dies before its first commit.
        close(progress[1]);
        char committed = 0;
        EXPECT_EQ(read(progress[0], &committed, 1), 1);
        close(progress[0]);
        // The delay grows from 0 to 19 * 370 = 7030 microseconds, so the kills fall at different
        // moments of the writing.
        std::this_thread::sleep_for(std::chrono::microseconds(round * 370));
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);

        const SaveFolder save(folder);
        ASSERT_THAT(ProblemsOf(save), testing::IsEmpty());
        ASSERT_GT(Number(save, "Level"), reached);
        reached = Number(save, "Level");
        ASSERT_EQ(Number(save, "Gold"), 1'000'000 - reached);
    }
}

TEST_F(SaveFolderTest, ADamagedFileIsSetAsideUntouchedAndTheLastGoodCopyUsed) {
    // The last damage swaps a single letter of an entry and keeps the length, so it takes a check
    // of the content to notice it.
    const std::vector<std::function<void(std::string&)>> damages = {
        [](std::string& bytes) { bytes = "not a database, though long enough to have a header"; },
        [](std::string& bytes) { bytes.clear(); },
        [](std::string& bytes) { bytes.resize(bytes.size() / 2); },
        [](std::string& bytes) { bytes.replace(4096, 16, 16, '\xFF'); },
        [](std::string& bytes) { bytes.replace(bytes.rfind("Goldint"), 7, "Goldi?t"); }};
    int number = 0;
    for (const auto& damage : damages) {
        SCOPED_TRACE(++number);
        SaveGold(number);
        std::string bytes = ReadFile(file);
        damage(bytes);
        ReplaceFile(file, bytes);
        {
            const SaveFolder save(folder);
            EXPECT_EQ(Number(save, "Gold"), number);
            EXPECT_EQ(ProblemsOf(save), std::vector{Kind::Restored});
        }
        // The numbers count upwards because earlier damaged files stay: the third round ends in
        // .damaged-3. Comparing inside EXPECT_TRUE keeps the raw bytes out of a failure message.
        EXPECT_TRUE(ReadFile(file.string() + ".damaged-" + std::to_string(number)) == bytes);
        EXPECT_THAT(ProblemsOf(SaveFolder(folder)), testing::IsEmpty());
    }
}

TEST_F(SaveFolderTest, WithBothFilesDamagedBothAreKeptAndANewSaveBegins) {
    ReplaceFile(file, "one ruin");
    ReplaceFile(copy, "another");
    EXPECT_EQ(ProblemsOf(SaveFolder(folder)), std::vector{Kind::Lost});
    SaveGold(5);
    EXPECT_EQ(SavedGold(), 5);
    EXPECT_EQ(ReadFile(file.string() + ".damaged-1"), "one ruin");
    EXPECT_EQ(ReadFile(copy.string() + ".damaged-1"), "another");
}

TEST_F(SaveFolderTest, AFailedWriteIsReportedOnceKeptAndTriedAgain) {
    SaveGold(1);
    {
        SaveFolder save(folder);
        {
            const FullDisk full;
            save.Set("save", "Gold", 2);
            // Three whole retry intervals of commits and a flush meet the full disk, yet
            // WriteFailed may be listed just once.
            for (int i = 0; i < 3 * SaveFolder::CommitsPerRetry; ++i) save.Commit();
            save.Flush();
        }
        EXPECT_EQ(ProblemsOf(save), std::vector{Kind::WriteFailed});
        EXPECT_EQ(Number(save, "Gold"), 2);
        for (int i = 0; i < SaveFolder::CommitsPerRetry; ++i) save.Commit();
    }
    EXPECT_TRUE(log.Contains("cannot be saved"));
    EXPECT_EQ(SavedGold(), 2);
}

TEST_F(SaveFolderTest, AWriteProtectedFolderStillGivesItsSave) {
    SaveGold(7);
    const auto playWithoutWriteAccess = [this] {
        constexpr uid_t Nobody = 65534;  // Permissions do not bind root.
        // The check runs in a child process that leaves through _exit: status 2 means that the
        // user could not be switched, 1 a wrong result and 0 success.
        if (getuid() == 0 && setuid(Nobody) != 0) _exit(2);
        SaveFolder save(folder);
        save.Set("save", "Gold", Number(save, "Gold") + 1);
        save.Flush();
        _exit(Number(save, "Gold") == 8 && ProblemsOf(save) == std::vector{Kind::WriteFailed} ? 0
                                                                                              : 1);
    };
    // The switched user must pass through the root to reach the save, while the folder itself
    // loses its write permission.
    fs::permissions(root.Path(), fs::perms(0755));
    fs::permissions(folder, fs::perms(0555));
    EXPECT_EXIT(playWithoutWriteAccess(), testing::ExitedWithCode(0), "");
    fs::permissions(folder, fs::perms(0755));
    EXPECT_EQ(SavedGold(), 7);
}

TEST_F(SaveFolderTest, ASaveThatWasOutOfReachAtTheStartIsNeverOverwritten) {
    SaveGold(900);
    const fs::path away = root.Path() / "away";
    fs::rename(folder, away);
    ReplaceFile(folder, "a file where the folder should be");

    SaveFolder save(folder);
    save.Set("save", "Gold", 1);
    save.Flush();
    EXPECT_EQ(ProblemsOf(save), std::vector{Kind::WriteFailed});

    fs::remove(folder);
    fs::rename(away, folder);
    save.Flush();
    // Once the folder is back, the flush meets a save that it never loaded: the 900 is set aside
    // and the copy holds the new 1.
    EXPECT_EQ(SaveDatabase::Read(file.string() + ".damaged-1").at(0).value, SaveValue(900));
    EXPECT_EQ(SaveDatabase::Read(copy).at(0).value, SaveValue(1));
}

TEST_F(SaveFolderTest, ASecondCopyOfTheGameIsTurnedAwayWhileTheFirstRuns) {
    {
        const SaveFolder first(folder);
        EXPECT_THROW(SaveFolder{folder}, DataFolderInUse);
    }
    EXPECT_NO_THROW(SaveFolder{folder});
}

}  // namespace
