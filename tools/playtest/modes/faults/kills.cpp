/*
 * Kills the game again and again and checks what each kill left on disk. KillAndAudit starts a
 * victim process, HearOut gathers its testimonies through a pipe until it dies, and AuditRestart
 * opens a copy of its save and compares. What the audit found becomes the expected content for the
 * next victim, so the kills of one save form a chain and have to run in order.
 */
#include "tools/playtest/modes/faults/kills.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/base/error.h"
#include "engine/base/temporary_folder.h"
#include "engine/storage/storage.h"
#include "tools/playtest/modes/faults/bookkeeper.h"
#include "tools/playtest/modes/faults/guide.h"
#include "tools/playtest/modes/faults/victim.h"
#include "tools/playtest/modes/playthrough.h"
#include "tools/playtest/modes/prepared_save.h"

namespace Playtest {
namespace {

namespace fs = std::filesystem;

constexpr int KillsPerSave = 20;
// Taken in turn, one for each save: kills 0 to 19 use level 7 in save_1, kills 20 to 39 level 1 in
// save_2, and kill 100 starts again at level 7 in save_6.
constexpr std::array StartingLevels{7, 1, 20, 3, 12};

/// Starts a victim whose standard output is `pipeEnd`.
pid_t StartVictim(const HeadlessSettings& settings, int pipeEnd) {
    std::vector<std::string> words{
        (fs::read_symlink("/proc/self/exe").parent_path() / "playtest").string(),
        "victim",
        fmt::format("--seed={}", settings.seed),
        fmt::format("--fps={}", settings.fps),
        fmt::format("--size={:.0f}x{:.0f}", settings.size.x, settings.size.y),
        fmt::format("--data-dir={}", settings.dataFolder.string())};
    // These point into the strings of `words`, which must stay alive and unchanged until the
    // spawn. The closing null marks the end of the list.
    std::vector<char*> arguments;
    arguments.reserve(words.size() + 1);
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnd, STDOUT_FILENO);
    pid_t victim = 0;
    const int error =
        posix_spawn(&victim, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawn returns its error number directly, and the process id means nothing when it
    // fails.
    if (error != 0) throw Error("Cannot start {}.", words[0]);
    return victim;
}

/// Runs a victim to its death, on a save that holds `saved`.
LastWords HearOut(const HeadlessSettings& settings, const Holdings& saved) {
    std::array<int, 2> ends{};
    if (pipe(ends.data()) != 0) throw Error("Cannot make a pipe.");
    const pid_t victim = StartVictim(settings, ends[1]);
    // The parent must give up its own writing end. Otherwise the read below would never see the
    // end of the pipe and would wait forever after the victim's death.
    close(ends[1]);

    // A victim killed before its first testimony leaves this as it is: the save must still hold
    // `saved`, with nothing under way.
    LastWords words{saved};
    for (Testimony heard; read(ends[0], &heard, sizeof heard) == sizeof heard;) {
        // Say the save holds A. Hearing B as not committed gives {A, B}, so either may be found.
        // Hearing B as committed gives {B} alone, and A would now be a loss.
        words = heard.isCommitted ? LastWords{heard.holdings}
                                  : LastWords{words.committed, heard.holdings};
    }
    close(ends[0]);

    int status = 0;
    waitpid(victim, &status, 0);
    // An exit or a crash counts as a failure too, since only SIGKILL is the death that was
    // planned.
    if (!WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL) {
        throw Error("The game ended before it was killed.");
    }
    return words;
}

Holdings WriteSave(const HeadlessSettings& settings, int level) {
    if (fs::exists(settings.dataFolder)) {
        throw Error("{} is there already.", settings.dataFolder.string());
    }
    const HeadlessHost host(settings);
    SaveSeasonedPlayer(level);
    return Holdings::Read();
}

bool IsOwedAPack(const Holdings& held) {
    // Relies on the packs standing before CHEST_1 in IAPItemID, so the range ends where the chests
    // begin.
    const auto packsEnd = held.owed.begin() + static_cast<int>(IAPItemID::CHEST_1);
    return std::any_of(held.owed.begin(), packsEnd, [](int count) { return count > 0; });
}

void Count(const LastWords& words, const Holdings& found, Tally& tally) {
    ++tally["kills"];
    if (IsOwedAPack(found)) ++tally["with a pack still to be credited"];
    if (!words.underWay) return;
    ++tally[found == words.committed ? "in a commit that was not made"
                                     : "in a commit that was made"];
    ++tally[fmt::format("in the commit of: {}", NameOfChange(words.committed, *words.underWay))];
}

}  // namespace

Holdings AuditRestart(const HeadlessSettings& settings, const LastWords& words) {
    // The restarted game may write to its save, so it gets a copy, and the next victim goes on
    // from the folder as the kill left it.
    const TemporaryFolder copy;
    fs::copy(settings.dataFolder, copy.Path());
    HeadlessSettings restart = settings;
    restart.dataFolder = copy.Path();
    Playthrough game(restart);

    if (!Storage::Problems().empty()) throw Error(Storage::Problems().front().message);
    const Holdings found = Holdings::Read();
    // An empty `underWay` equals no holdings, so without a commit under way only `committed` will
    // do.
    if (found != words.committed && found != words.underWay) {
        throw Error(
            "The save is not as it was committed.\nCommitted: {}\nUnder way: {}\nFound:     {}",
            words.committed.Describe(), words.underWay ? words.underWay->Describe() : "nothing",
            found.Describe());
    }

    Bookkeeper bookkeeper;
    game.finger.afterFrame = [&] { bookkeeper.Check(); };
    game.finger.WaitUntil("the first scene", [] { return CurrentStage() != Stage::Loading; });
    game.finger.Wait(1);
    if (CurrentStage() == Stage::Menu && IsOwedAPack(Holdings::Read())) {
        throw Error("A pack that was paid for is not credited: {}.", found.Describe());
    }
    // The holdings from before the game ran on, which are those still in the original folder, not
    // the copy's later ones.
    return found;
}

Tally KillAndAudit(const HeadlessSettings& settings, int count) {
    const TemporaryFolder temporary;
    const fs::path root = settings.dataFolder.empty() ? temporary.Path() : settings.dataFolder;
    HeadlessSettings life = settings;
    Holdings saved;
    Tally tally;
    for (int kill = 0; kill < count; ++kill, ++life.seed) {
        if (const int save = kill / KillsPerSave; kill % KillsPerSave == 0) {
            life.dataFolder = root / fmt::format("save_{}", save + 1);
            saved = WriteSave(life, StartingLevels[save % StartingLevels.size()]);
        }
        try {
            const LastWords words = HearOut(life, saved);
            saved = AuditRestart(life, words);
            Count(words, saved, tally);
        } catch (const Error& failure) {
            // The seed rises by one with each kill: starting from 5, the third kill has seed 7.
            throw Error("Kill {}, with seed {}: {}", kill + 1, life.seed, failure.what());
        }
    }
    return tally;
}

}  // namespace Playtest
