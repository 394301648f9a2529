#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/data/savers/data_saver.h"
#include "framework/data/savers/key_value.h"
#include "framework/data/savers/reserved_keys.h"

namespace Zentha::Pattern::Data {

/// How savers store. Set these before the first saver is created.
struct SaverSettings {
    bool USE_PREFERENCES = true;
    bool USE_BINARY = false;   ///< With both on, both are written and the file is read.
    bool ENCRYPT_KEY = false;  ///< A saver with a cipher scrambles its keys too.
};

/// The savers of this run, the storage behind them, and their backups.
class DataSaverContainer {
public:
    using StoredPairs = std::optional<std::vector<KeyValue>>;

    /// The preferences key of the id list: every saver ever created, joined by ":".
    static constexpr std::string_view NOTHING = ReservedKeys::SaverIds;

    static SaverSettings& Settings();

    /// A saver that lasts as long as the engine. Logs an error and gives null if the id is taken;
    /// throws Error for an unsafe id or a damaged file.
    static DataSaver* CreateSaver(std::string_view id, DataSaver::Cipher encryption = nullptr);

    /// Null unless it was created in this run.
    static DataSaver* GetSaver(std::string_view id);

    /// A saver's stored text; empty if there is none.
    static std::string GetData(std::string_view saverKey);
    static void SetData(std::string_view saverKey, std::string_view data);

    /// The id list's entries, as stored.
    static std::vector<std::string> GetSaverKeys();

    /// The backup text: a list of pairs, each a saver's id and its stored text.
    static std::string GetAllData();

    /// A saver's stored pairs; none if its text does not parse.
    static StoredPairs GetAllDataKeyValues(std::string_view saverKey);
    static std::vector<std::pair<std::string, StoredPairs>> GetAllDataKeyValues();

    static void LogData();

    static void BackupData(const std::filesystem::path& filePath);

    /// Imports a backup file, unless it is empty.
    static void RestoreData(const std::filesystem::path& filePath);

    /// Stores each saver text of a backup, and has the savers of this run take theirs up; a loaded
    /// tree must then be reloaded. A bad backup throws Error before anything is written.
    static void ImportData(std::string_view jsonData);

    /// Empties every saver of this run. Those of earlier runs keep their texts.
    static void DeleteAll();

    /// For tools, where no saver is in use: deletes the stored text of every listed id.
    static void DeleteAllStored();
};

}  // namespace Zentha::Pattern::Data
