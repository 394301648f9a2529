/*
 * Passes each store's calls to the SaveFolder that Storage::Folder gives, adding the store's
 * section. A SaveStore holds no values itself, so two with the same section share their keys.
 */
#include "engine/storage/save_store.h"

#include <set>

#include <fmt/format.h>

#include "engine/base/log.h"
#include "engine/scene/engine_local.h"
#include "engine/storage/save_folder.h"
#include "engine/storage/storage.h"

inline namespace engine {
namespace {

/// A key may be read every frame; its flaw is worth one line.
struct ReportedKeys {
    std::set<std::pair<std::string, std::string>> keys;
};

}  // namespace

void SaveStore::Remove(std::string_view key) const { Storage::Folder().Remove(section, key); }

void SaveStore::Clear() const { Storage::Folder().Clear(section); }

const SaveValue* SaveStore::Lookup(std::string_view key) const {
    return Storage::Folder().Find(section, key);
}

void SaveStore::Store(std::string_view key, SaveValue value) const {
    Storage::Folder().Set(section, key, std::move(value));
}

void SaveStore::ReportWrongType(std::string_view key, std::string_view expected) const {
    // The insertion fails for a pair that is already in the set, which ends repeated reports.
    if (!EngineLocal<ReportedKeys>().keys.emplace(section, key).second) return;
    // Lookup is dereferenced unchecked: call this only for a key that exists, as Find does.
    Log::Error(fmt::format("The {} stored under \"{}\" in {} is not the {} that was asked for.",
                           TypeWord(*Lookup(key)), key, section, expected));
}

}  // namespace engine
