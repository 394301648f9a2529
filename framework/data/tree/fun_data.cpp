/*
 * Links a node to its text in a saver by a key made of the ids on the way down to it. Load must
 * come first, as it sets that key and the saver's id, by which reads and writes then find the
 * saver. The last position found is remembered and offered to the next lookup.
 */
#include "framework/data/tree/fun_data.h"

#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "framework/data/savers/data_saver_container.h"

namespace Zentha::Pattern::Data {

DataSaver* FunData::GetDataSaver() const { return DataSaverContainer::GetSaver(saverIdString); }

void FunData::Load(std::string_view baseKey, std::string_view saverId) {
    // Item 3 in group 2 gets "2.3"; a main group, loaded with an empty base, gets just "2".
    key = baseKey.empty() ? ToText(id) : Format("{0}.{1}", baseKey, id);
    saverIdString = saverId;
}

bool FunData::SetStringValue(std::string_view value) {
    try {
        DataSaver& saver = RequireSaver();
        index = saver.IndexOf(key, index);
        if (index < 0) {
            index = saver.Set(key, value);
        } else {
            saver.Set(index, value);
        }
        return true;
    } catch (const Error& problem) {
        Log::Error(problem.what());
        return false;
    }
}

std::optional<std::string> FunData::GetStringValue() {
    const DataSaver* saver = GetDataSaver();
    if (!saver) return std::nullopt;
    index = saver->IndexOf(key, index);
    try {
        return saver->Get(index);
    } catch (const Error& problem) {
        Log::Error(Format("can not unscramble key {0}: {1}", key, problem.what()));
        return std::nullopt;
    }
}

void FunData::Reload(bool clearIndex) {
    // With -1 the next lookup has no remembered position to go by, only the key.
    if (clearIndex) index = -1;
}

DataSaver& FunData::RequireSaver() const {
    if (DataSaver* saver = GetDataSaver()) return *saver;
    throw Error("The data with id {} has no saver \"{}\"", id, saverIdString);
}

}  // namespace Zentha::Pattern::Data
