/*
 * Turns the bytes of a backup into checked entries and stores nothing itself. A backup is JSON
 * within JSON: the outer list pairs each saver id with a text, and that text is again a list of
 * pairs, so one helper parses both levels. One bad id, repeat or text throws and no entries are
 * returned.
 */
#include "framework/data/savers/backup_reader.h"

#include <algorithm>
#include <cstddef>
#include <set>
#include <utility>

#include "engine/base/error.h"
#include "engine/base/json.h"
#include "framework/data/savers/reserved_keys.h"

namespace Zentha::Pattern::Data {
namespace {

// Leaves room for the extensions within a file system's 255 bytes.
constexpr std::size_t LongestId = 200;

// Bytes from 0x80 up pass, so an id may hold UTF-8 text. The length limit likewise counts bytes,
// not characters.
bool IsControl(unsigned char c) { return c < ' ' || c == 0x7F; }

std::vector<KeyValue> ReadPairs(std::string_view text, std::string_view what) {
    try {
        return ParseJson(text).get<std::vector<KeyValue>>();
    } catch (const Json::exception&) {
        throw Error("{} is not a list of keys and values", what);
    } catch (const Error& problem) {
        throw Error("{} is damaged. {}", what, problem.what());
    }
}

}  // namespace

void CheckSaverId(std::string_view id) {
    if (id.empty() || id.size() > LongestId || std::ranges::any_of(id, IsControl)) {
        throw Error("A saver id must be 1 to {} printable characters", LongestId);
    }
    if (id.find_first_of("/\\:") != id.npos || id.find("..") != id.npos) {
        throw Error("The saver id \"{}\" holds a slash, a colon or \"..\"", id);
    }
    if (std::ranges::count(ReservedKeys::All, id) > 0) {
        throw Error("The saver id \"{}\" is reserved", id);
    }
}

std::vector<BackupEntry> ReadBackup(std::string_view bytes) {
    std::vector<BackupEntry> entries;
    std::set<std::string> seen;
    for (auto& [id, text] : ReadPairs(bytes, "The backup")) {
        CheckSaverId(id);
        // With two texts for one id, the later would silently win when they are stored.
        if (!seen.insert(id).second) throw Error("The backup holds the saver \"{}\" twice", id);
        std::vector<KeyValue> pairs;
        // An empty text is not JSON and would fail the parse, so it gives no pairs instead.
        if (!text.empty()) pairs = ReadPairs(text, "The backup's saver \"" + id + "\"");
        entries.push_back({std::move(id), std::move(text), std::move(pairs)});
    }
    return entries;
}

}  // namespace Zentha::Pattern::Data
