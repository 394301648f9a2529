#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/storage/file_descriptor.h"
#include "engine/storage/save_database.h"
#include "engine/storage/save_value.h"
#include "engine/storage/storage_problem.h"

inline namespace engine {

/// Everything saved in one data folder: the values in memory, the file behind them and its last
/// good copy. Stores are sections of the one file, so that a single transaction covers them all.
class SaveFolder {
public:
    static constexpr std::string_view FileName = "save.db";
    static constexpr std::string_view CopyName = "save.last-good.db";

    /// After a failed write, only every so many calls of Commit try the disk again.
    static constexpr int CommitsPerRetry = 60;

    /// Claims the folder and loads it. Throws DataFolderInUse; any other trouble is a problem.
    explicit SaveFolder(std::filesystem::path folder);

    const SaveValue* Find(std::string_view section, std::string_view key) const;
    void Set(std::string_view section, std::string_view key, SaveValue value);
    void Remove(std::string_view section, std::string_view key);
    void Clear(std::string_view section);

    /// Writes all changes since the last commit as one. Costs nothing when there are none.
    void Commit();

    /// A commit for when the process may not run again: it always tries the disk, and brings the
    /// last good copy up to date.
    void Flush();

    /// Every problem so far, oldest first. A run of failed writes counts once.
    const std::vector<StorageProblem>& Problems() const { return problems; }

private:
    using Section = std::map<std::string, SaveValue, std::less<>>;

    void Claim();
    void Load();
    void Adopt(std::vector<SaveRow> rows);
    std::vector<SaveRow> AllRows() const;
    void WriteChanges();
    void RebuildFile();
    void RefreshCopy();
    void Report(StorageProblem::Kind kind, std::string message, std::string_view reason);

    std::filesystem::path folder;
    std::optional<FileDescriptor> claim;
    std::optional<SaveDatabase> database;

    std::map<std::string, Section, std::less<>> sections;
    std::set<std::pair<std::string, std::string>> changed;

    /// Only a file that was read, or written from memory, may ever be written to.
    bool fileIsTrusted = false;
    bool copyIsTrusted = false;
    bool copyIsStale = false;
    bool failing = false;
    int commitsUntilRetry = 0;
    std::chrono::steady_clock::time_point nextCopyTime;
    std::vector<StorageProblem> problems;
};

}  // namespace engine
