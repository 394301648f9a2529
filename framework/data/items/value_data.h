#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "engine/base/date_time.h"
#include "framework/data/tree/fun_data.h"

namespace Zentha::Pattern::Data {

/// An item that holds one plain value, stored as en-US text. A missing text gives the default; one
/// that does not parse is logged and gives the default too. Neither is written back unless changed.
template <class T>
class ValueData : public FunData {
public:
    explicit ValueData(int id, T defaultValue = {})
        : FunData(id), defaultValue(std::move(defaultValue)) {}

    /// The type's zero until loaded.
    const T& Value() const { return value; }
    void SetValue(T newValue);

    void Load(std::string_view baseKey, std::string_view saverId) override;
    void Reload(bool clearIndex) override;
    void Reset() override { SetValue(defaultValue); }
    bool Stage() override;
    bool Cleanable() const override { return Index() != -1 && value == defaultValue; }

protected:
    void MarkChange() { changed = true; }

private:
    T GetSavedValue();

    T value{};
    T defaultValue;
    bool changed = false;
};

using IntegerData = ValueData<int>;
using LongData = ValueData<std::int64_t>;
using BoolData = ValueData<bool>;

/// Stored to 7 significant digits.
using FloatData = ValueData<float>;

/// Unlike the others, it takes a stored empty text as its value.
using StringData = ValueData<std::string>;

extern template class ValueData<int>;
extern template class ValueData<std::int64_t>;
extern template class ValueData<bool>;
extern template class ValueData<float>;
extern template class ValueData<std::string>;
extern template class ValueData<std::optional<Moment>>;

}  // namespace Zentha::Pattern::Data
