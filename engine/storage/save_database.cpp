/*
 * Keeps save rows in one SQLite table, each value as a type word and a text. Read opens the file
 * in one of two ways, depending on whether a log lies beside it, and both end in ReadRows, which
 * checks the file before it takes any row. Create builds a database in memory and writes its image
 * as a whole, while an open SaveDatabase applies changes in transactions. ValueWriter and
 * ParseValue are the two halves of the text format and must change together.
 */
#include "engine/storage/save_database.h"

#include <sqlite3.h>

#include <cmath>
#include <initializer_list>
#include <system_error>

#include <fmt/format.h>

#include "engine/base/text.h"
#include "engine/storage/files.h"

inline namespace engine {
namespace {

namespace fs = std::filesystem;

using Connection = std::shared_ptr<sqlite3>;

// Dates are written and parsed with this same pattern. After a change to it, dates in existing
// saves would no longer parse, and ReadRows would call the file damaged.
constexpr std::string_view DatePattern = "yyyy-MM-ddTHH:mm:ss.fff";

// With the file to itself, SQLite needs no shared-memory file, which a full disk would refuse.
constexpr const char* KeepToOurselves = "PRAGMA locking_mode = EXCLUSIVE";

// The type thrown matters to SaveFolder: after DamagedSave it rebuilds the file, after a plain
// Error, such as a full disk, it tries the same file again. Call this before any other use of the
// connection, which would replace the error code.
[[noreturn]] void ThrowLastError(sqlite3* database) {
    const int code = sqlite3_errcode(database);
    // SQLITE_ERROR is what a missing table or column gives.
    if (code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR) {
        throw DamagedSave(sqlite3_errmsg(database));
    }
    throw Error(sqlite3_errmsg(database));
}

Connection Connect(const std::string& name, int flags) {
    sqlite3* database = nullptr;
    const int result = sqlite3_open_v2(name.c_str(), &database, flags, nullptr);
    // SQLite hands out a connection even when opening fails. Owning it before the check lets the
    // error be read from it and still closes it.
    Connection connection(database, sqlite3_close);
    if (result != SQLITE_OK) ThrowLastError(database);
    return connection;
}

void Execute(sqlite3* database, const char* sql) {
    if (sqlite3_exec(database, sql, nullptr, nullptr, nullptr) != SQLITE_OK) {
        ThrowLastError(database);
    }
}

// A prepared statement, which must end before its connection does, since sqlite3_close refuses
// while statements are left. Text is valid only after a Step that returned true.
class Statement {
public:
    Statement(sqlite3* database, const char* sql) : database(database) {
        if (sqlite3_prepare_v2(database, sql, -1, &handle, nullptr) != SQLITE_OK) {
            ThrowLastError(database);
        }
    }

    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(handle); }

    /// Moves to the next row; false after the last.
    bool Step() {
        const int result = sqlite3_step(handle);
        if (result != SQLITE_ROW && result != SQLITE_DONE) ThrowLastError(database);
        return result == SQLITE_ROW;
    }

    // Binds the texts in order, runs the statement once and makes it ready for another Run.
    // SQLITE_STATIC means SQLite keeps pointers instead of copies, so the texts must live until
    // Step is done. Bindings survive the reset, so each Run has to supply all parameters again.
    void Run(std::initializer_list<std::string_view> parameters) {
        int position = 0;
        for (const std::string_view text : parameters) {
            // SQLite numbers parameters from 1, hence the increment before use.
            sqlite3_bind_text64(handle, ++position, text.data(), text.size(), SQLITE_STATIC,
                                SQLITE_UTF8);
        }
        Step();
        sqlite3_reset(handle);
    }

    std::string Text(int column) const {
        const unsigned char* text = sqlite3_column_text(handle, column);
        // The length is asked for after the text, because fetching the text may convert the value
        // and change its size. Using it keeps any NUL inside the text.
        return {text, text + sqlite3_column_bytes(handle, column)};
    }

private:
    sqlite3* database;
    sqlite3_stmt* handle = nullptr;
};

struct ValueWriter {
    std::string operator()(bool value) const { return ToText(value); }
    std::string operator()(std::int64_t value) const { return ToText(value); }
    std::string operator()(const std::string& value) const { return value; }
    std::string operator()(Moment value) const { return value.ToText(DatePattern); }
    std::string operator()(const SavedName& value) const { return value.text; }
    std::string operator()(const SavedRecord& value) const { return value.text; }

    /// Every digit, so that the number reads back unchanged.
    std::string operator()(double value) const {
        // fmt gives the shortest text that parses back to the same double, so 0.1 is stored as
        // "0.1".
        return std::isfinite(value) ? fmt::to_string(value) : ToText(value);
    }
};

// Gives none both for an unknown type word and for a text that does not parse. The words here have
// to match those of TypeWord, which ApplyRows stores.
std::optional<SaveValue> ParseValue(std::string_view type, const std::string& text) {
    if (type == "bool") return ParseIfValid<bool>(text);
    if (type == "int") return ParseIfValid<std::int64_t>(text);
    if (type == "float") return ParseIfValid<double>(text);
    if (type == "text") return text;
    if (type == "date") return Moment::ParseIfValid(text, DatePattern);
    if (type == "name") return SavedName{text};
    if (type == "record") return SavedRecord{text};
    return std::nullopt;
}

std::vector<SaveRow> ReadRows(sqlite3* database) {
    // The argument stops the check at its first flaw; a sound file gives the single row "ok".
    Statement check(database, "PRAGMA integrity_check(1)");
    if (!check.Step() || check.Text(0) != "ok") throw DamagedSave("the integrity check failed");

    std::vector<SaveRow> rows;
    Statement select(database, "SELECT section, key, type, value FROM entries");
    while (select.Step()) {
        SaveRow row{select.Text(0), select.Text(1), ParseValue(select.Text(2), select.Text(3))};
        // One bad value rejects the whole file, so that SaveFolder turns to the copy instead of
        // loading a save with a gap. Adopt relies on every row having a value.
        if (!row.value) throw DamagedSave("the value of \"{}\" makes no sense", row.key);
        rows.push_back(std::move(row));
    }
    return rows;
}

// Starts no transaction of its own: Commit puts one around it, and Create works on a database that
// is not on disk yet.
void ApplyRows(sqlite3* database, std::span<const SaveRow> rows) {
    Statement put(database, "INSERT OR REPLACE INTO entries VALUES (?, ?, ?, ?)");
    Statement erase(database, "DELETE FROM entries WHERE section = ? AND key = ?");
    for (const auto& [section, key, value] : rows) {
        if (value) {
            put.Run({section, key, TypeWord(*value), std::visit(ValueWriter(), *value)});
        } else {
            erase.Run({section, key});
        }
    }
}

std::vector<SaveRow> ReadWithLog(const fs::path& path) {
    const Connection connection = Connect(path.string(), SQLITE_OPEN_READWRITE);
    // Closing would fold the log into a file that may turn out to be damaged.
    sqlite3_db_config(connection.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // This has to precede the first read, because SQLite settles how it shares the log's index
    // when it first opens the log.
    Execute(connection.get(), KeepToOurselves);
    return ReadRows(connection.get());
}

// The immutable flag makes SQLite take no locks and look for no log, so a read-only folder will
// do. It would also hide commits that are still in a log, so this is only for files without one.
std::vector<SaveRow> ReadWithoutLog(const fs::path& path) {
    std::string address = "file://";
    for (const char c : fs::absolute(path).string()) {
        // Escaping every byte but the slash keeps characters such as "?", "#" and "%" in a folder
        // name from being read as URI syntax. A space becomes "%20".
        address += c == '/' ? "/" : fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    // The temporary connection lives until the return expression ends, and the rows own their
    // texts.
    return ReadRows(
        Connect(address + "?immutable=1", SQLITE_OPEN_READONLY | SQLITE_OPEN_URI).get());
}

}  // namespace

std::vector<SaveRow> SaveDatabase::Read(const fs::path& path) {
    // SQLite would take an empty file for a new one and delete its log.
    if (fs::file_size(path) == 0) throw DamagedSave("the file is empty");
    return fs::exists(LogOf(path)) ? ReadWithLog(path) : ReadWithoutLog(path);
}

void SaveDatabase::Create(const fs::path& path, std::span<const SaveRow> rows) {
    const Connection memory = Connect(":memory:", SQLITE_OPEN_READWRITE);
    // INSERT OR REPLACE finds the old row by this primary key.
    Execute(memory.get(),
            "CREATE TABLE entries (section TEXT, key TEXT, type TEXT NOT NULL, value TEXT NOT NULL,"
            " PRIMARY KEY (section, key)) WITHOUT ROWID");
    ApplyRows(memory.get(), rows);

    sqlite3_int64 size = 0;
    // The image holds the same bytes a database file would, in memory that SQLite allocated and
    // must free.
    const std::unique_ptr<void, decltype(&sqlite3_free)> image(
        sqlite3_serialize(memory.get(), "main", &size, 0), sqlite3_free);
    if (!image) throw Error("out of memory");
    // A log left by an earlier file of this name would be replayed into the new one.
    std::error_code seenWhenWriting;
    fs::remove(LogOf(path), seenWhenWriting);
    ReplaceFile(path, {static_cast<const char*>(image.get()), static_cast<std::size_t>(size)});
}

// SQLite itself chooses this name for the log, so it cannot be changed here alone.
fs::path SaveDatabase::LogOf(const fs::path& path) { return fs::path(path) += "-wal"; }

// Without SQLITE_OPEN_CREATE a missing file is an error, not a new database that lacks the table.
SaveDatabase::SaveDatabase(const fs::path& path)
    : connection(Connect(path.string(), SQLITE_OPEN_READWRITE)) {
    Execute(connection.get(), KeepToOurselves);
    // A commit is then one append to the log, and does not wait for the disk. It outlives the
    // process at once; a power cut can cost the last commits, but never half of one.
    Execute(connection.get(), "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
}

void SaveDatabase::Commit(std::span<const SaveRow> changes) {
    Execute(connection.get(), "BEGIN");
    try {
        ApplyRows(connection.get(), changes);
        Execute(connection.get(), "COMMIT");
    } catch (const Error&) {
        // The result is ignored: SQLite may have rolled back already, and the first error is the
        // one to pass on.
        sqlite3_exec(connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

}  // namespace engine
