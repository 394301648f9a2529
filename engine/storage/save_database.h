#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/base/error.h"
#include "engine/storage/save_value.h"

struct sqlite3;

inline namespace engine {

/// One key of a save. As a change, a row without a value removes its key.
struct SaveRow {
    std::string section;
    std::string key;
    std::optional<SaveValue> value;
};

/// The file is there, but its content is not a sound save.
class DamagedSave : public Error {
public:
    using Error::Error;
};

/// One SQLite file of save rows. Every failure throws Error.
class SaveDatabase {
public:
    /// Checks a file from end to end and returns its rows, changing nothing in it. Works in a
    /// folder that cannot be written. Throws DamagedSave if the content is at fault.
    static std::vector<SaveRow> Read(const std::filesystem::path& path);

    /// Atomically creates or replaces a file that nobody has open.
    static void Create(const std::filesystem::path& path, std::span<const SaveRow> rows);

    /// The write-ahead log beside a file, where its latest commits live until it is closed.
    static std::filesystem::path LogOf(const std::filesystem::path& path);

    /// Opens an existing file for writing.
    explicit SaveDatabase(const std::filesystem::path& path);

    /// Applies all the changes or, whenever the process dies, none of them.
    void Commit(std::span<const SaveRow> changes);

private:
    std::shared_ptr<sqlite3> connection;
};

}  // namespace engine
