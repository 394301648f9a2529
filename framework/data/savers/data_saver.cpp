/*
 * Keeps a saver's pairs in a list in memory, in stored form: values, and by setting keys too, are
 * encrypted on the way in, and values are decrypted on each read. The constructor fills the list
 * from the container's storage, changes set a flag, and saving writes the whole list as one text
 * and clears the flag. Callers may hold positions in the list, so new pairs go to the end and
 * nothing here reorders it.
 */
#include "framework/data/savers/data_saver.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "engine/base/error.h"
#include "engine/base/text.h"
#include "framework/core/serialization/json_helper.h"
#include "framework/data/savers/binary_saver.h"
#include "framework/data/savers/data_saver_container.h"

namespace Zentha::Pattern::Data {

using Common::JsonHelper::ListToJson;

DataSaver::DataSaver(std::string saverId, Cipher encryption)
    : encryption(std::move(encryption)), idString(std::move(saverId)) {
    // A file with a broken record already throws in this call. The branch below covers an intact
    // record whose text is no list. An empty text is not damage: a saver that was never stored
    // gives one.
    const std::string text = GetSavedData();
    if (auto stored = Common::JsonHelper::GetJsonList<KeyValue>(text)) {
        dataList = *std::move(stored);
    } else if (!text.empty() && DataSaverContainer::Settings().USE_BINARY) {
        throw Error("{}{} is damaged. It holds no list of keys and values", idString,
                    DataBasic::BinarySaver::EXTENSION);
    }
}

int DataSaver::IndexOf(std::string_view key, int hint) const {
    // Keys are compared in stored form. With ENCRYPT_KEY on, the cipher must therefore give the
    // same output for the same key each time, or no key would be found and each `Set` would
    // append.
    const std::string stored = StoredKey(key);
    // If the list holds a key twice, a hint may confirm the second pair, while the search gives
    // the first.
    if (hint >= 0 && hint < std::ssize(dataList) && At(dataList, hint).k == stored) return hint;
    const auto found = std::ranges::find(dataList, stored, &KeyValue::k);
    return found == dataList.end() ? -1 : static_cast<int>(found - dataList.begin());
}

int DataSaver::Set(std::string_view key, std::string_view value) {
    if (const int index = IndexOf(key); index >= 0) {
        Set(index, value);
        return index;
    }
    dataList.push_back({StoredKey(key), Encrypt(value)});
    isChanged = true;
    return static_cast<int>(dataList.size()) - 1;
}

void DataSaver::Set(int index, std::string_view value) {
    At(dataList, index).v = Encrypt(value);
    isChanged = true;
}

std::optional<std::string> DataSaver::Get(std::string_view key, int& index) const {
    // The incoming value of `index` is overwritten, not used as a hint.
    index = IndexOf(key);
    return Get(index);
}

std::optional<std::string> DataSaver::Get(int index) const {
    if (index < 0 || index >= std::ssize(dataList)) return std::nullopt;
    return Decrypt(At(dataList, index).v);
}

bool DataSaver::GetBoolean(std::string_view key, int& index, bool defaultValue) const {
    return ParseIfValid<bool>(Get(key, index).value_or("")).value_or(defaultValue);
}

void DataSaver::Remove(std::string_view key) {
    const int index = IndexOf(key);
    if (index < 0) return;
    dataList.erase(dataList.begin() + index);
    isChanged = true;
}

void DataSaver::RemoveAll() {
    dataList.clear();
    // Set even if the list was empty already, as `Save` would otherwise return without writing.
    isChanged = true;
    Save();
}

void DataSaver::RemoveKeys(std::vector<int>& cleanableKeys) {
    // Every position is checked before the first erase, so a bad one throws with the list
    // untouched.
    for (const int index : cleanableKeys) {
        if (index < 0 || index >= std::ssize(dataList))
            ThrowOutOfRange(index, std::ssize(dataList));
    }
    // Erasing from the back keeps the smaller positions valid, and sorting puts repeats side by
    // side. Positions 1, 3, 3 become 3, 3, 1: pair 3 goes, its repeat is skipped, then pair 1
    // goes.
    std::ranges::sort(cleanableKeys, std::greater());
    for (int previous = -1; const int index : cleanableKeys) {
        if (std::exchange(previous, index) != index) dataList.erase(dataList.begin() + index);
    }
    isChanged = true;
}

void DataSaver::Save(bool force) {
    if (!isChanged && !force) return;
    DataSaverContainer::SetData(idString, ListToJson(dataList));
    isChanged = false;
}

std::string DataSaver::GetCurrentData() const {
    // Sorts a copy, since positions held by callers would no longer fit a reordered list.
    // Encrypted keys sort by their encrypted form, and keys that compare equal stay in list order.
    std::vector<KeyValue> sorted = dataList;
    std::ranges::stable_sort(sorted, [](const KeyValue& first, const KeyValue& second) {
        return first.CompareTo(second) < 0;
    });
    return ListToJson(sorted);
}

std::string DataSaver::GetSavedData() const { return DataSaverContainer::GetData(idString); }

bool DataSaver::CanRead(const std::vector<KeyValue>& pairs) const {
    try {
        // Keys are left out because lookups compare them in stored form and need no decryption.
        for (const KeyValue& pair : pairs) Decrypt(pair.v);
        return true;
    } catch (const Error&) {
        return false;
    }
}

void DataSaver::Adopt(std::vector<KeyValue> pairs) {
    dataList = std::move(pairs);
    // The caller has stored these pairs already, so nothing is pending. Unsaved changes of the old
    // list are gone with it.
    isChanged = false;
}

std::string DataSaver::StoredKey(std::string_view key) const {
    return DataSaverContainer::Settings().ENCRYPT_KEY ? Encrypt(key) : std::string(key);
}

std::string DataSaver::Encrypt(std::string_view value) const {
    return encryption ? encryption->Encrypt(value) : std::string(value);
}

std::string DataSaver::Decrypt(std::string_view stored) const {
    return encryption ? encryption->Decrypt(stored) : std::string(stored);
}

}  // namespace Zentha::Pattern::Data
