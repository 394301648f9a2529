/*
 * Registers the savers of a run and routes their texts to the preferences, to files or to both. A
 * saver reads its text through here when it is built and writes it through here when it saves.
 * Beside the texts, the preferences hold a list of ids, which lets backups, logging and deletion
 * reach savers that this run has not created. Those operations work on stored texts, so changes
 * not yet saved are not part of a backup. An import goes the other way, and also replaces the
 * pairs of savers in memory.
 */
#include "framework/data/savers/data_saver_container.h"

#include <algorithm>
#include <functional>
#include <map>

#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/scene/engine_local.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "framework/core/serialization/json_helper.h"
#include "framework/data/savers/backup_reader.h"
#include "framework/data/savers/binary_saver.h"

namespace Zentha::Pattern::Data {
namespace {

namespace BinarySaver = DataBasic::BinarySaver;

struct Registry {
    // Map nodes do not move, so the pointers given out stay valid as savers are added. The
    // transparent comparison allows a search by string view without building a string.
    std::map<std::string, DataSaver, std::less<>> savers;
};

auto& Savers() { return EngineLocal<Registry>().savers; }

std::vector<std::string> ListedIds() {
    // Empty pieces are dropped, so a list such as "a::b" gives a and b, and storage is not asked
    // for an empty key.
    return Split(Preferences::GetText(DataSaverContainer::NOTHING), ":", EmptyPieces::Drop);
}

void StoreSaverKey(std::string_view id) {
    // Takes the list with its empty pieces, so that it is written back as it was, with the new id
    // at the end.
    std::vector<std::string> ids = DataSaverContainer::GetSaverKeys();
    if (std::ranges::count(ids, id) > 0) return;
    ids.emplace_back(id);
    Preferences::SetText(DataSaverContainer::NOTHING, Join(ids, ":"));
}

}  // namespace

SaverSettings& DataSaverContainer::Settings() { return EngineLocal<SaverSettings>(); }

DataSaver* DataSaverContainer::CreateSaver(std::string_view id, DataSaver::Cipher encryption) {
    if (GetSaver(id)) {
        Log::Error(Format("Saver {0} Existed", id));
        return nullptr;
    }
    // Must precede all use of the id: a colon in it would split one id into two in the stored
    // list.
    CheckSaverId(id);
    // The constructor may throw on a damaged file. Running it before the two steps below means
    // that a failure adds neither a list entry nor a registered saver.
    DataSaver saver(std::string(id), std::move(encryption));
    StoreSaverKey(id);
    return &Savers().emplace(id, std::move(saver)).first->second;
}

DataSaver* DataSaverContainer::GetSaver(std::string_view id) {
    const auto found = Savers().find(id);
    return found == Savers().end() ? nullptr : &found->second;
}

std::string DataSaverContainer::GetData(std::string_view saverKey) {
    // The file alone decides here. If it is missing the result is empty, even when the preferences
    // hold a text for the id.
    if (Settings().USE_BINARY) return BinarySaver::LoadBinary(saverKey);
    return Settings().USE_PREFERENCES ? Preferences::GetText(saverKey) : std::string();
}

void DataSaverContainer::SetData(std::string_view saverKey, std::string_view data) {
    // Callers can come here without a saver, so the id is checked again before it names a file or
    // a preferences key. With both storage settings off, nothing is written and `GetData` gives an
    // empty text.
    CheckSaverId(saverKey);
    // The file goes first: only it can fail here, and then neither copy has changed.
    if (Settings().USE_BINARY) BinarySaver::SaveBinary(data, saverKey);
    if (Settings().USE_PREFERENCES) Preferences::SetText(saverKey, data);
}

std::vector<std::string> DataSaverContainer::GetSaverKeys() {
    const std::string list = Preferences::GetText(NOTHING);
    // An empty list gives no ids, so the first saver's id is stored without a leading colon.
    return list.empty() ? std::vector<std::string>() : Split(list, ":");
}

std::string DataSaverContainer::GetAllData() {
    std::vector<KeyValue> texts;
    // A listed saver that was never saved is included with an empty text. A damaged file throws
    // and ends the whole backup.
    for (const std::string& id : ListedIds()) texts.push_back({id, GetData(id)});
    return Common::JsonHelper::ListToJson(texts);
}

auto DataSaverContainer::GetAllDataKeyValues(std::string_view saverKey) -> StoredPairs {
    return Common::JsonHelper::GetJsonList<KeyValue>(GetData(saverKey));
}

auto DataSaverContainer::GetAllDataKeyValues() -> std::vector<std::pair<std::string, StoredPairs>> {
    std::vector<std::pair<std::string, StoredPairs>> all;
    for (const std::string& id : ListedIds()) all.emplace_back(id, GetAllDataKeyValues(id));
    return all;
}

void DataSaverContainer::LogData() {
    const std::vector<std::string> ids = ListedIds();
    for (const std::string& id : ids) Log::Info(Format("Key {0}: {1}", id, GetData(id)));
    if (ids.empty()) Log::Info("No Data");
}

void DataSaverContainer::BackupData(const std::filesystem::path& filePath) {
    // The text is gathered in full before the file is replaced, so a failed read leaves an earlier
    // backup as it was.
    const std::string text = GetAllData();
    ReplaceFile(filePath, text + "\n");
    Log::Info("Backup Success full\n" + text);
}

void DataSaverContainer::RestoreData(const std::filesystem::path& filePath) {
    const std::string text = ReadFile(filePath);
    if (text.empty()) return Log::Warning("The backup " + filePath.string() + " is empty");
    ImportData(text);
}

void DataSaverContainer::ImportData(std::string_view jsonData) {
    std::vector<BackupEntry> entries = ReadBackup(jsonData);
    for (const BackupEntry& entry : entries) {
        // Only savers of this run have a cipher to test with. Texts for other ids are stored
        // without this test.
        const DataSaver* saver = GetSaver(entry.id);
        if (saver && !saver->CanRead(entry.pairs)) {
            throw Error("The backup's saver \"{}\" cannot be unscrambled", entry.id);
        }
    }
    for (BackupEntry& entry : entries) {
        // Storing comes before `Adopt`, so a saver takes up only pairs that are in storage. If a
        // write throws, the entries before it stay restored.
        SetData(entry.id, entry.text);
        if (DataSaver* saver = GetSaver(entry.id)) saver->Adopt(std::move(entry.pairs));
        Log::Info(Format("Restored {0}\n{1}", entry.id, entry.text));
    }
}

void DataSaverContainer::DeleteAll() {
    // Each saver stores its empty list at once. The ids stay in the id list.
    for (auto& [id, saver] : Savers()) saver.RemoveAll();
}

void DataSaverContainer::DeleteAllStored() {
    // The id list itself stays. A saver still in memory keeps its pairs, and would write them back
    // at its next effective `Save`.
    for (const std::string& id : ListedIds()) {
        if (Settings().USE_PREFERENCES) Preferences::Remove(id);
        if (Settings().USE_BINARY) BinarySaver::DeleteFile(id);
    }
}

}  // namespace Zentha::Pattern::Data
