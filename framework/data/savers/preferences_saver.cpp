/*
 * Keeps one list of entries per engine, scrambled in memory just as in storage, and writes it
 * under a single preferences key. A setter turns its value into text, scrambles key and text, and
 * updates or appends an entry. A getter scrambles the key, finds the entry, unscrambles the text
 * and parses it, with the caller's default for a failure at any of these steps. Setting and
 * deleting a key only mark the list as changed, so they are lost unless `SaveAll` follows.
 */
#include "framework/data/savers/preferences_saver.h"

#include <algorithm>
#include <utility>

#include "engine/base/error.h"
#include "engine/base/json.h"
#include "engine/scene/engine_local.h"
#include "engine/storage/preferences.h"
#include "framework/data/savers/serializer.h"

namespace Zentha::Pattern::DataBasic {
namespace {

struct ListKeyValue {
    std::vector<Data::KeyValue> data;
};

// The list is wrapped in an object, as in {"data":[{"k":"a","v":"1"}]}. A text without that member
// cannot be read.
void to_json(Json& json, const ListKeyValue& list) { json["data"] = list.data; }
void from_json(const Json& json, ListKeyValue& list) { json.at("data").get_to(list.data); }

struct Vector3Parse {
    float x = 0, y = 0, z = 0;
};

void to_json(Json& json, const Vector3Parse& vector) {
    json = {{"x", vector.x}, {"y", vector.y}, {"z", vector.z}};
}

void from_json(const Json& json, Vector3Parse& vector) {
    // A missing member counts as 0, so {"x":2} reads as (2, 0, 0). The caller's default applies
    // only when the text as a whole cannot be read.
    vector = {json.value("x", 0.0f), json.value("y", 0.0f), json.value("z", 0.0f)};
}

template <class T>
T ReadOr(std::string_view text, T fallback) {
    try {
        // Only Error leads to the fallback; other exceptions pass through to the caller.
        return Serializer::Deserialize<T>(text);
    } catch (const Error&) {
        return fallback;
    }
}

}  // namespace

// Nothing is unscrambled at this point, so the value of ENCRYPT does not matter for loading. It
// matters once a key is looked up.
PreferencesSaver::PreferencesSaver()
    : entries(ReadOr(Preferences::GetText(KEY), ListKeyValue{}).data) {}

PreferencesSaver& PreferencesSaver::Instance() { return EngineLocal<PreferencesSaver>(); }

std::string PreferencesSaver::StoredKey(std::string_view key) { return Instance().Scramble(key); }

// Compares stored forms, so a plain key has to go through `StoredKey` first. That works only while
// scrambling the same key gives the same text each time.
int PreferencesSaver::FindIndex(std::string_view storedKey) {
    const auto& entries = Instance().entries;
    const auto found = std::ranges::find(entries, storedKey, &Data::KeyValue::k);
    return found == entries.end() ? -1 : static_cast<int>(found - entries.begin());
}

void PreferencesSaver::SaveAll() {
    PreferencesSaver& store = Instance();
    // Reads and clears the flag in one step, so a second call with no change in between writes
    // nothing.
    if (!std::exchange(store.isChanged, false)) return;
    Preferences::SetText(KEY, Serializer::Serialize(ListKeyValue{store.entries}));
}

std::string PreferencesSaver::GetString(std::string_view key, std::string_view defaultValue) {
    // An entry that holds an empty text counts as found, so it gives the empty text and not the
    // default.
    return FindText(key).value_or(std::string(defaultValue));
}

float PreferencesSaver::GetNumber(std::string_view key, float defaultValue) {
    // A missing or unreadable entry arrives as an empty text, which does not parse, so it ends in
    // the same default as a text that is no number.
    return ParseIfValid<float>(GetString(key)).value_or(defaultValue);
}

bool PreferencesSaver::GetBoolean(std::string_view key, bool defaultValue) {
    return ParseIfValid<bool>(GetString(key)).value_or(defaultValue);
}

Vec3 PreferencesSaver::GetVector3(std::string_view key, Vec3 defaultValue) {
    const auto [x, y, z] =
        ReadOr(GetString(key), Vector3Parse{defaultValue.x, defaultValue.y, defaultValue.z});
    return {x, y, z};
}

Vec2 PreferencesSaver::GetVector2(std::string_view key, Vec2 defaultValue) {
    // A Vec2 is stored as a vector with a z of 0, so (1, 2) comes back as (1, 2, 0) and loses its
    // z here. A stored Vec3 can be read this way too.
    return Vec2(GetVector3(key, Vec3(defaultValue, 0)));
}

void PreferencesSaver::DeleteKey(std::string_view key) {
    const int index = FindIndex(StoredKey(key));
    if (index < 0) return;
    PreferencesSaver& store = Instance();
    // Entries behind this one move up by one, so positions that callers kept from `FindIndex` must
    // be looked up again.
    store.entries.erase(store.entries.begin() + index);
    store.isChanged = true;
}

void PreferencesSaver::DeleteAll() {
    // Takes effect in storage at once, without `SaveAll`. The flag is cleared below because memory
    // and storage are then both empty.
    Preferences::Remove(KEY);
    Instance().entries.clear();
    Instance().isChanged = false;
}

std::string PreferencesSaver::TextOf(Vec3 vector) {
    return Serializer::Serialize(Vector3Parse{vector.x, vector.y, vector.z});
}

void PreferencesSaver::SetText(std::string_view key, std::string_view text) {
    const std::string storedKey = StoredKey(key);
    // An update keeps the entry's place and a new entry goes to the end, so setting never moves
    // other entries.
    if (const int index = FindIndex(storedKey); index >= 0) return SetText(index, text);
    PreferencesSaver& store = Instance();
    store.entries.push_back({storedKey, store.Scramble(text)});
    store.isChanged = true;
}

void PreferencesSaver::SetText(int index, std::string_view text) {
    PreferencesSaver& store = Instance();
    // `At` checks the position, and the flag is set only after it has passed.
    At(store.entries, index).v = store.Scramble(text);
    store.isChanged = true;
}

std::optional<std::string> PreferencesSaver::FindText(std::string_view key) {
    const int index = FindIndex(StoredKey(key));
    if (index < 0) return std::nullopt;
    const PreferencesSaver& store = Instance();
    const std::string& stored = At(store.entries, index).v;
    try {
        // A value that the cipher rejects is treated like a missing entry, which is why the
        // getters give their default instead of throwing.
        return store.ENCRYPT ? store.encryption.Decrypt(stored) : stored;
    } catch (const Error&) {
        return std::nullopt;
    }
}

std::string PreferencesSaver::Scramble(std::string_view text) const {
    return ENCRYPT ? encryption.Encrypt(text) : std::string(text);
}

}  // namespace Zentha::Pattern::DataBasic
