/*
 * Converts single values to and from their saved text and tracks whether they need saving.
 * `SetValue` flags a real change, `Stage` writes the text if the flag is set, and `Load` and
 * `Reload` go through `GetSavedValue`, which falls back to the default. The supported types are
 * instantiated at the end.
 */
#include "framework/data/items/value_data.h"

#include <concepts>

#include "engine/base/log.h"
#include "engine/base/text.h"

namespace Zentha::Pattern::Data {
namespace {

using OptionalDate = std::optional<Moment>;

// Serves only the parse error message. Strings are never parsed, so they need no word here.
template <class T>
constexpr std::string_view TypeWord() {
    if (std::same_as<T, int>) return "int";
    if (std::same_as<T, std::int64_t>) return "long";
    if (std::same_as<T, float>) return "float";
    if (std::same_as<T, bool>) return "bool";
    return "DateTime";
}

template <class T>
std::string Write(const T& value) {
    return ToText(value);
}

// Chosen over the template for dates, as a plain function wins an equal match. No date becomes the
// empty text.
std::string Write(const OptionalDate& date) { return date ? date->ToText() : std::string(); }

// Gives an optional that is empty when the text does not parse.
template <class T>
auto Read(std::string_view text) {
    if constexpr (std::same_as<T, OptionalDate>) {
        return Moment::ParseIfValid(text);
    } else {
        return ParseIfValid<T>(text);
    }
}

}  // namespace

template <class T>
void ValueData<T>::SetValue(T newValue) {
    // Setting an equal value leaves the flag alone, so it causes no write.
    if (newValue == value) return;
    value = std::move(newValue);
    changed = true;
}

template <class T>
void ValueData<T>::Load(std::string_view baseKey, std::string_view saverId) {
    FunData::Load(baseKey, saverId);
    // Bypasses `SetValue`, so loading alone does not count as a change.
    value = GetSavedValue();
}

template <class T>
void ValueData<T>::Reload(bool clearIndex) {
    FunData::Reload(clearIndex);
    value = GetSavedValue();
    changed = false;
}

template <class T>
bool ValueData<T>::Stage() {
    // A refused write keeps the flag, so the change is still pending for the next call.
    if (!changed || !SetStringValue(Write(value))) return false;
    changed = false;
    return true;
}

template <class T>
T ValueData<T>::GetSavedValue() {
    const std::optional<std::string> text = GetStringValue();
    if constexpr (std::same_as<T, std::string>) {
        // Only a missing text gives the default here; an empty one is a valid string.
        return text.value_or(defaultValue);
    } else {
        if (!text || text->empty()) return defaultValue;
        // NOLINTNEXTLINE(bugprone-optional-value-conversion): T itself is optional for a date.
        if (const auto parsed = Read<T>(*text)) return *parsed;
        Log::Error(
            Format("can not parse key {0} with value {1} to {2}", Key(), *text, TypeWord<T>()));
        return defaultValue;
    }
}

// The template bodies are visible only in this source, so another type needs a line here and an
// `extern template` line in the header.
template class ValueData<int>;
template class ValueData<std::int64_t>;
template class ValueData<bool>;
template class ValueData<float>;
template class ValueData<std::string>;
template class ValueData<OptionalDate>;

}  // namespace Zentha::Pattern::Data
