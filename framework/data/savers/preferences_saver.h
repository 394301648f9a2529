#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/text.h"
#include "framework/core/serialization/encryption.h"
#include "framework/data/savers/key_value.h"
#include "framework/data/savers/reserved_keys.h"

namespace Zentha::Pattern::DataBasic {

/// A flat store beside the data tree: scrambled keys and values, all under one preferences key.
/// Changes stay in memory until `SaveAll`.
class PreferencesSaver {
public:
    static constexpr std::string_view KEY = Data::ReservedKeys::PreferencesSaver;

    /// Reads the stored entries; a text that does not parse gives none. Use `Instance`.
    PreferencesSaver();
    static PreferencesSaver& Instance();

    /// A key as it is stored, which is how `FindIndex` takes it.
    static std::string StoredKey(std::string_view key);

    /// The position of an entry, or -1.
    static int FindIndex(std::string_view storedKey);

    /// Sets a number, a bool, a text or a vector.
    template <class T>
    static void Set(std::string_view key, const T& value) {
        SetText(key, TextOf(value));
    }

    /// The same by position. Throws Error outside the list.
    template <class T>
    static void Set(int index, const T& value) {
        SetText(index, TextOf(value));
    }

    /// Stores the entries if they changed.
    static void SaveAll();

    // Each gives the default for a key that is missing or holds something else.
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static float GetNumber(std::string_view key, float defaultValue = 0);
    static bool GetBoolean(std::string_view key, bool defaultValue = false);
    static Vec3 GetVector3(std::string_view key, Vec3 defaultValue = {});
    static Vec2 GetVector2(std::string_view key, Vec2 defaultValue = {});

    static void DeleteKey(std::string_view key);

    /// Deletes every entry, stored or not.
    static void DeleteAll();

    /// Whether keys and values are scrambled. Entries set one way are not found the other way.
    bool ENCRYPT = true;

private:
    template <class T>
    static std::string TextOf(const T& value) {
        return ToText(value);
    }
    static std::string TextOf(Vec3 vector);
    static std::string TextOf(Vec2 vector) { return TextOf(Vec3(vector, 0)); }

    static void SetText(std::string_view key, std::string_view text);
    static void SetText(int index, std::string_view text);
    static std::optional<std::string> FindText(std::string_view key);

    std::string Scramble(std::string_view text) const;

    AntiCheat::Encryption encryption;
    std::vector<Data::KeyValue> entries;
    bool isChanged = false;
};

}  // namespace Zentha::Pattern::DataBasic
