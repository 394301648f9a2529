#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <utility>

#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "framework/data/savers/serializer.h"
#include "framework/data/tree/fun_data.h"

namespace Zentha::Pattern::Data {

/// A record whose `CompareTo` gives 0 for an equal one. It must convert to and from JSON too.
template <class T>
concept ComparableRecord = std::copyable<T> && requires(const T& record) {
    { record.CompareTo(record) } -> std::convertible_to<int>;
};

/// A record or none, stored as one JSON object. It notices edits by comparing the record with a
/// copy of what it last staged, so only what `CompareTo` looks at counts as a change.
template <ComparableRecord T>
class ObjectData : public FunData {
public:
    explicit ObjectData(int id, std::optional<T> defaultValue = std::nullopt)
        : FunData(id), defaultValue(std::move(defaultValue)) {}

    /// The record, or the default while none is held.
    const std::optional<T>& Value() const { return value ? value : defaultValue; }

    /// The live record, to be changed in place. Throws Error if `Value` is none.
    T& EditValue() {
        if (!value) value = defaultValue;
        if (!value) throw Error("The data {} holds no record to edit", Key());
        return *value;
    }

    void SetValue(std::optional<T> newValue) {
        if (AreEqual(value, newValue)) return;
        compareValue = value = std::move(newValue);
        changed = true;
    }

    /// Keeps no copy to compare with, so the first `Stage` writes the record again.
    void Load(std::string_view baseKey, std::string_view saverId) override {
        FunData::Load(baseKey, saverId);
        ReadSavedValue();
    }

    void Reload(bool clearIndex) override {
        FunData::Reload(clearIndex);
        ReadSavedValue();
        compareValue = value;
        changed = false;
    }

    void Reset() override { SetValue(defaultValue); }

    bool Stage() override {
        if (!changed && AreEqual(value, compareValue)) return false;
        if (!SetStringValue(value ? Serializer::Serialize(*value) : std::string())) return false;
        compareValue = Value();
        changed = false;
        return true;
    }

    bool Cleanable() const override { return false; }

private:
    static bool AreEqual(const std::optional<T>& first, const std::optional<T>& second) {
        return first && second ? first->CompareTo(*second) == 0 : !first && !second;
    }

    void ReadSavedValue() {
        const std::string text = GetStringValue().value_or("");
        try {
            value = text.empty() ? defaultValue : Serializer::Deserialize<T>(text);
        } catch (const Error& problem) {
            Log::Error(Format("can not parse key {0}: {1}", Key(), problem.what()));
            SetValue(defaultValue);
            value = defaultValue;
        }
    }

    std::optional<T> value;
    std::optional<T> defaultValue;
    std::optional<T> compareValue;
    bool changed = false;
};

}  // namespace Zentha::Pattern::Data
