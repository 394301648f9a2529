#pragma once

#include <concepts>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/base/enum_names.h"
#include "engine/base/error.h"
#include "engine/base/json_fwd.h"
#include "engine/storage/save_value.h"

inline namespace engine {

/// Typed values kept between launches: `SaveStore::Main().Get("Gold", 0)`. Reads come from memory,
/// and all writes of one frame reach the disk together. Main thread only.
///
/// A value is a bool, a number, a text, a Moment, an enumeration with names, or any record or
/// list that converts to JSON (for those, include engine/base/json.h).
class SaveStore {
public:
    /// The player's progress.
    static SaveStore Main() { return SaveStore("save"); }

    /// A further store with keys of its own. It commits together with the main one.
    static SaveStore Named(std::string_view name) { return SaveStore("save/" + std::string(name)); }

    bool Has(std::string_view key) const { return Lookup(key) != nullptr; }

    /// None if the key is missing. A value of another type is logged, kept, and reads as none.
    template <class T>
    std::optional<T> Find(std::string_view key) const {
        const SaveValue* stored = Lookup(key);
        if (!stored) return std::nullopt;
        std::optional<T> value = Decode<T>(*stored);
        if (!value) ReportWrongType(key, TypeWord(StoredAs<T>()));
        return value;
    }

    template <class T>
    T Get(std::string_view key, T fallback) const {
        return Find<T>(key).value_or(std::move(fallback));
    }

    /// Throws Error where Find gives none.
    template <class T>
    T Get(std::string_view key) const {
        if (std::optional<T> value = Find<T>(key)) return *std::move(value);
        throw Error("The save has no {} under the key \"{}\"", TypeWord(StoredAs<T>()), key);
    }

    template <class T>
    void Set(std::string_view key, const T& value) const {
        Store(key, Encode(value));
    }

    void Remove(std::string_view key) const;

    /// Removes every key of this store.
    void Clear() const;

private:
    friend class Preferences;

    explicit SaveStore(std::string section) : section(std::move(section)) {}

    const SaveValue* Lookup(std::string_view key) const;
    void Store(std::string_view key, SaveValue value) const;
    void ReportWrongType(std::string_view key, std::string_view expected) const;

    /// An empty value of the form in which a T is stored.
    template <class T>
    static auto StoredAs() {
        if constexpr (std::same_as<T, bool> || std::same_as<T, Moment>) {
            return T{};
        } else if constexpr (std::integral<T>) {
            return std::int64_t{};
        } else if constexpr (std::floating_point<T>) {
            return double{};
        } else if constexpr (std::convertible_to<const T&, std::string_view>) {
            return std::string{};
        } else if constexpr (NamedEnum<T>) {
            return SavedName{};
        } else {
            return SavedRecord{};
        }
    }

    // Json is a parameter of these two so that only callers with records need its definition.
    template <class T, class Document = Json>
    static SaveValue Encode(const T& value) {
        using Stored = decltype(StoredAs<T>());
        if constexpr (std::same_as<Stored, SavedRecord>) {
            return SavedRecord{Document(value).dump()};
        } else if constexpr (std::same_as<Stored, SavedName>) {
            return SavedName{NameOf(value)};
        } else {
            return static_cast<Stored>(value);
        }
    }

    template <class T, class Document = Json>
    static std::optional<T> Decode(const SaveValue& value) {
        using Stored = decltype(StoredAs<T>());
        const Stored* stored = std::get_if<Stored>(&value);
        if (!stored) return std::nullopt;
        if constexpr (std::same_as<Stored, SavedRecord>) {
            try {
                return Document::parse(stored->text).template get<T>();
            } catch (const std::exception&) {
                return std::nullopt;
            }
        } else if constexpr (std::same_as<Stored, SavedName>) {
            return ValueNamed<T>(stored->text);
        } else if constexpr (std::same_as<Stored, std::int64_t>) {
            if (!std::in_range<T>(*stored)) return std::nullopt;
            return static_cast<T>(*stored);
        } else {
            return static_cast<T>(*stored);
        }
    }

    std::string section;
};

}  // namespace engine
