#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/serialization/encryption.h"
#include "framework/data/savers/key_value.h"

namespace Zentha::Pattern::Data {

/// An ordered list of text pairs, stored as one JSON text under the saver's id. Reads and writes
/// go to memory; only `Save` reaches storage. Make one with `DataSaverContainer::CreateSaver`.
class DataSaver {
public:
    using Cipher = std::shared_ptr<const AntiCheat::IEncryption>;

    /// Reads the stored text. In the preferences, one that is no list of pairs gives no pairs; a
    /// damaged file throws Error, so that it is never saved over.
    explicit DataSaver(std::string saverId, Cipher encryption = nullptr);

    const std::string& IdString() const { return idString; }

    /// Whether it holds changes that are not stored yet.
    bool IsChanged() const { return isChanged; }

    /// The position of the key's pair, or -1. Removing pairs moves those behind them, so a position
    /// kept from earlier is only a hint: it saves the search if it still names the key.
    int IndexOf(std::string_view key, int hint = -1) const;

    /// Updates or appends the pair, and gives its position.
    int Set(std::string_view key, std::string_view value);

    /// Throws Error outside the list.
    void Set(int index, std::string_view value);

    /// None, and an `index` of -1, when there is no such pair.
    std::optional<std::string> Get(std::string_view key, int& index) const;
    std::optional<std::string> Get(int index) const;
    bool GetBoolean(std::string_view key, int& index, bool defaultValue = false) const;

    void Remove(std::string_view key);

    /// Empties the list and stores that at once.
    void RemoveAll();

    /// Removes the pairs at these positions, which it leaves sorted from last to first.
    void RemoveKeys(std::vector<int>& cleanableKeys);

    /// Stores the list if it changed, or if forced. After a failure it stays changed.
    void Save(bool force = false);

    /// The pairs in memory as JSON, in key order.
    std::string GetCurrentData() const;

    /// The text last stored.
    std::string GetSavedData() const;

private:
    friend class DataSaverContainer;

    /// Whether this saver's cipher can read every value.
    bool CanRead(const std::vector<KeyValue>& pairs) const;

    /// Takes up pairs that have just been stored in place of its own.
    void Adopt(std::vector<KeyValue> pairs);

    std::string StoredKey(std::string_view key) const;
    std::string Encrypt(std::string_view value) const;
    std::string Decrypt(std::string_view stored) const;

    Cipher encryption;
    std::string idString;
    std::vector<KeyValue> dataList;
    bool isChanged = false;
};

}  // namespace Zentha::Pattern::Data
