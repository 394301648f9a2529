/*
 * Holds a list in memory and turns it into JSON text only when it is staged. The editing methods
 * reach the list through `Edit`, which sets the `changed` flag, while `Stage` skips the work if
 * the flag is clear. Loading and reloading fill the list from the saved text or from the defaults.
 */
#pragma once

#include <algorithm>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "framework/core/serialization/json_helper.h"
#include "framework/data/tree/fun_data.h"

namespace Zentha::Pattern::Data {

/// A list, stored as one JSON array. An index outside it throws Error.
template <class T>
class ListData : public FunData {
public:
    explicit ListData(int id, std::vector<T> defaultValues = {})
        : FunData(id), defaultValues(std::move(defaultValues)) {}

    int Count() const { return static_cast<int>(values.size()); }
    bool Contain(const T& value) const { return std::ranges::find(values, value) != values.end(); }
    // The vector's own reference type also suits a list of bool, whose elements are not real bool
    // objects.
    typename std::vector<T>::const_reference operator[](int at) const { return At(values, at); }

    /// The live list. Changes made through it are staged only after `MarkChange`.
    std::vector<T>& GetValues() { return values; }
    const std::vector<T>& GetValues() const { return values; }
    void MarkChange() { changed = true; }

    void SetValues(std::vector<T> newValues) { Edit() = std::move(newValues); }
    void Set(int at, T value) { At(Edit(), at) = std::move(value); }
    void Add(T value) { Edit().push_back(std::move(value)); }
    // Taken by value, so the elements can be moved out, and a list may be appended to itself.
    void AddRange(std::vector<T> more) { std::ranges::move(more, std::back_inserter(Edit())); }
    void Reverse() { std::ranges::reverse(Edit()); }

    /// Removes the first equal element. The list counts as changed even if there is none.
    void Remove(const T& value) {
        // `Edit` returns `values` itself, so the iterator found here can be used on `values`
        // below.
        const auto found = std::ranges::find(Edit(), value);
        if (found != values.end()) values.erase(found);
    }

    void RemoveAt(int at) {
        // Checked before `Edit`, so a bad index leaves both the list and the flag as they were.
        // Erasing at such a position would be undefined.
        if (at < 0 || at >= Count()) ThrowOutOfRange(at, Count());
        Edit().erase(values.begin() + at);
    }

    // Uses the elements' `<`; equal ones keep their order.
    void Sort() { std::stable_sort(Edit().begin(), values.end()); }

    void Load(std::string_view baseKey, std::string_view saverId) override {
        FunData::Load(baseKey, saverId);
        ReadSavedValues();
    }

    // Edits not yet staged are dropped, since the list is read anew and the flag cleared.
    void Reload(bool clearIndex) override {
        FunData::Reload(clearIndex);
        ReadSavedValues();
        changed = false;
    }

    void Reset() override { SetValues(defaultValues); }

    bool Stage() override {
        // If the text is not accepted the flag stays set, so a later call tries again.
        if (!changed || !SetStringValue(Common::JsonHelper::ListToJson(values))) return false;
        changed = false;
        return true;
    }

    bool Cleanable() const override { return false; }

private:
    std::vector<T>& Edit() {
        changed = true;
        return values;
    }

    void ReadSavedValues() {
        const std::string text = GetStringValue().value_or("");
        if (text.empty()) {
            // Assigned directly rather than through `SetValues`, so falling back to the defaults
            // for a missing text does not count as a change.
            values = defaultValues;
        } else if (auto read = Common::JsonHelper::GetJsonList<T>(text)) {
            values = *std::move(read);
        } else {
            Log::Error(Format("can not parse key {0} with value {1} to list", Key(), text));
            // This does set the flag. After `Load`, the next `Stage` therefore writes the defaults
            // in place of the unreadable text, whereas `Reload` clears the flag afterwards.
            SetValues(defaultValues);
        }
    }

    std::vector<T> values;
    std::vector<T> defaultValues;
    bool changed = false;
};

}  // namespace Zentha::Pattern::Data
