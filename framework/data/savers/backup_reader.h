#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/data/savers/key_value.h"

// A backup may come from anywhere. These functions touch no file and no engine, and throw nothing
// but Error.

namespace Zentha::Pattern::Data {

/// One saver of a backup.
struct BackupEntry {
    std::string id;
    std::string text;             ///< Empty for a saver that was never saved.
    std::vector<KeyValue> pairs;  ///< What `text` holds.
};

/// An id becomes a file name, a preferences key and an entry of the id list. Throws Error for one
/// that is not safe as all three.
void CheckSaverId(std::string_view id);

/// Reads a whole backup, or throws an Error that says what is wrong with it.
std::vector<BackupEntry> ReadBackup(std::string_view bytes);

}  // namespace Zentha::Pattern::Data
