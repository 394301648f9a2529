/*
 * Holds all values in memory and writes the changed ones to the main file, with a spare copy
 * renewed less often. The constructor claims the folder and then loads the main file or, failing
 * that, the copy. Set, Remove and Clear touch only memory and note their keys in `changed`; Commit
 * and Flush turn those keys into one transaction. A failed write keeps `changed`, so the next try
 * covers everything since the last success. RebuildFile moves files that could not be read out of
 * the way before writing new ones.
 */
#include "engine/storage/save_folder.h"

#include <sys/file.h>

#include <cerrno>
#include <exception>
#include <system_error>

#include <fmt/format.h>

#include "engine/base/log.h"

inline namespace engine {
namespace {

namespace fs = std::filesystem;

/// Writing the copy waits for the disk, so a busy game does it no more often than this.
constexpr std::chrono::seconds CopyInterval(30);

/// Renames a file and its log to the first free "<name>.damaged-N".
void SetAside(const fs::path& file) {
    if (!fs::exists(file)) return;
    fs::path aside;
    // The empty check forces a first round. If "save.db.damaged-1" exists, the second round
    // settles on "save.db.damaged-2".
    for (int number = 1; aside.empty() || fs::exists(aside); ++number) {
        aside = fmt::format("{}.damaged-{}", file.string(), number);
    }
    fs::rename(file, aside);
    if (fs::exists(SaveDatabase::LogOf(file))) {
        // The log takes the matching name, so SQLite still finds it when the kept file is opened.
        fs::rename(SaveDatabase::LogOf(file), SaveDatabase::LogOf(aside));
    }
    Log::Warning(fmt::format("The unreadable save is kept as {}", aside.string()));
}

/// A file's rows. None if it is missing, or if it is unreadable, in which case `flaws` says why.
std::optional<std::vector<SaveRow>> TryRead(const fs::path& file, std::string& flaws) {
    try {
        // A missing file leaves `flaws` alone, which is how Load tells a first launch from a lost
        // save.
        if (fs::exists(file)) return SaveDatabase::Read(file);
    } catch (const std::exception& failure) {
        flaws += fmt::format("{}{}: {}", flaws.empty() ? "" : "; ", file.string(), failure.what());
    }
    return std::nullopt;
}

}  // namespace

SaveFolder::SaveFolder(fs::path folder) : folder(std::move(folder)) {
    // The claim comes first, so that the files are not read while another process holds the
    // folder.
    Claim();
    Load();
}

// The pointer survives changes to other keys, since map nodes do not move. It ends when this key
// is removed or its section cleared.
const SaveValue* SaveFolder::Find(std::string_view section, std::string_view key) const {
    const auto values = sections.find(section);
    if (values == sections.end()) return nullptr;
    const auto entry = values->second.find(key);
    return entry == values->second.end() ? nullptr : &entry->second;
}

void SaveFolder::Set(std::string_view section, std::string_view key, SaveValue value) {
    const SaveValue* old = Find(section, key);
    // An unchanged value marks nothing, so setting it every frame causes no write.
    if (old && *old == value) return;
    // Whoever writes another type could not read the old value, so it is kept for recovery.
    if (old && old->index() != value.index()) Set(fmt::format("replaced/{}", section), key, *old);
    sections[std::string(section)].insert_or_assign(std::string(key), std::move(value));
    changed.emplace(section, key);
}

void SaveFolder::Remove(std::string_view section, std::string_view key) {
    if (!Find(section, key)) return;
    // WriteChanges will find no value for this key and write the row as a removal.
    changed.emplace(section, key);
    sections[std::string(section)].erase(std::string(key));
}

void SaveFolder::Clear(std::string_view section) {
    const auto values = sections.find(section);
    if (values == sections.end()) return;
    for (const auto& [key, value] : values->second) changed.emplace(section, key);
    sections.erase(values);
}

void SaveFolder::Commit() {
    // A failure sets the counter to 60: the next 59 calls return here and the 60th writes.
    if (changed.empty() || (failing && --commitsUntilRetry > 0)) return;
    WriteChanges();
    if (std::chrono::steady_clock::now() >= nextCopyTime) RefreshCopy();
}

// Ignores both the retry counter and the copy's interval.
void SaveFolder::Flush() {
    if (!changed.empty()) WriteChanges();
    RefreshCopy();
}

void SaveFolder::Claim() {
    // WriteChanges calls this again, so a folder that could not be opened at the start is claimed
    // later.
    if (claim) return;
    std::error_code seenWhenWriting;
    fs::create_directories(folder, seenWhenWriting);
    // The lock is on the folder itself: it needs no write access, and ends with the process.
    if (!claim.emplace(folder, O_RDONLY | O_DIRECTORY)) {
        claim.reset();
    } else if (flock(claim->Number(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        // Only EWOULDBLOCK means that someone else holds the lock. After any other refusal the
        // game goes on without it.
        claim.reset();
        throw DataFolderInUse(folder);
    }
}

void SaveFolder::Load() {
    std::string flaws;
    if (auto rows = TryRead(folder / FileName, flaws)) {
        Adopt(*std::move(rows));
        // The copy was not read, but memory now holds a good save, so RebuildFile need not set the
        // copy aside.
        fileIsTrusted = copyIsTrusted = true;
        // After a crash the copy may lag behind.
        copyIsStale = true;
        return;
    }
    if (auto rows = TryRead(folder / CopyName, flaws)) {
        Adopt(*std::move(rows));
        copyIsTrusted = true;
        Report(StorageProblem::Kind::Restored,
               "Your saved game could not be read, so its last good copy was restored.",
               flaws.empty() ? fmt::format("{} is missing", (folder / FileName).string()) : flaws);
        // Nothing is marked as changed yet. The call is made for its rebuild: the main file is
        // still untrusted, so it is set aside and written anew from memory.
        WriteChanges();
    } else if (!flaws.empty()) {
        Report(StorageProblem::Kind::Lost,
               "Your saved game could not be read. It was set aside and a new one was started.",
               flaws);
        // Sets aside whatever files exist and writes an empty save. When there were no files at
        // all, nothing is written until the first change.
        WriteChanges();
    }
}

void SaveFolder::Adopt(std::vector<SaveRow> rows) {
    // Bypasses Set, so loaded values do not count as changes.
    for (SaveRow& row : rows) sections[row.section].emplace(row.key, *std::move(row.value));
}

std::vector<SaveRow> SaveFolder::AllRows() const {
    std::vector<SaveRow> rows;
    for (const auto& [section, values] : sections) {
        for (const auto& [key, value] : values) rows.push_back({section, key, value});
    }
    return rows;
}

void SaveFolder::WriteChanges() {
    std::vector<SaveRow> changes;
    for (const auto& [section, key] : changed) {
        // The current value is what counts: a key set ten times since the last commit gives one
        // row.
        const SaveValue* value = Find(section, key);
        changes.push_back({section, key, value ? std::optional(*value) : std::nullopt});
    }
    try {
        Claim();
        if (!database) {
            // A rebuilt file already holds the changes; committing them again below alters
            // nothing.
            if (!fileIsTrusted || !fs::exists(folder / FileName)) RebuildFile();
            database.emplace(folder / FileName);
        }
        database->Commit(changes);
    } catch (const std::exception& failure) {
        // The next try opens a new connection, and after DamagedSave it also rebuilds the file
        // from memory.
        database.reset();
        if (dynamic_cast<const DamagedSave*>(&failure)) fileIsTrusted = false;
        commitsUntilRetry = CommitsPerRetry;
        if (std::exchange(failing, true)) return;
        Report(StorageProblem::Kind::WriteFailed,
               "Your progress cannot be saved: the disk may be full or write-protected. "
               "The game will keep trying.",
               fmt::format("{}: {}", (folder / FileName).string(), failure.what()));
        return;
    }
    changed.clear();
    copyIsStale = true;
    if (std::exchange(failing, false)) Log::Warning("Progress is being saved again.");
}

void SaveFolder::RebuildFile() {
    // This must precede Create, which would replace the unreadable file.
    SetAside(folder / FileName);
    if (!copyIsTrusted) SetAside(folder / CopyName);
    SaveDatabase::Create(folder / FileName, AllRows());
    fileIsTrusted = copyIsTrusted = true;
}

void SaveFolder::RefreshCopy() {
    if (!copyIsStale || failing) return;
    // Set before the attempt, so that a failing copy also waits out the interval.
    nextCopyTime = std::chrono::steady_clock::now() + CopyInterval;
    try {
        // If this throws, the copy stays marked as stale and a later call tries again.
        SaveDatabase::Create(folder / CopyName, AllRows());
        copyIsStale = false;
    } catch (const Error& failure) {
        Log::Warning(fmt::format("The save's spare copy was not renewed. {}", failure.what()));
    }
}

void SaveFolder::Report(StorageProblem::Kind kind, std::string message, std::string_view reason) {
    Log::Error(fmt::format("{} ({})", message, reason));
    problems.push_back({kind, std::move(message)});
}

}  // namespace engine
