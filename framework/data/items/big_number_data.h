/*
 * Keeps one large number as two child items, a float and an integer. Reading combines them and
 * writing splits the number again, so the two must be changed together.
 */
#pragma once

#include <memory>

#include "framework/core/numbers/big_number_alpha.h"
#include "framework/data/items/value_data.h"
#include "framework/data/tree/data_group.h"

namespace Zentha::Pattern::Data {

/// A large number, stored as its readable value and its power of ten.
class BigNumberData : public DataGroup {
public:
    using Number = Common::BigNumberAlpha;

    // The base group is built before the members, which lets their initialisers call `AddData`.
    // The ids 0 and 1 tell the two children apart.
    explicit BigNumberData(int id, Number defaultValue = Number(0))
        : DataGroup(id),
          readable(AddData<FloatData>(0, defaultValue.ReadableValue())),
          power(AddData<IntegerData>(1, defaultValue.Pow())) {}

    Number Value() const { return Number(readable->Value(), power->Value()); }

    void SetValue(Number value) {
        readable->SetValue(value.ReadableValue());
        power->SetValue(value.Pow());
    }

private:
    std::shared_ptr<FloatData> readable;
    std::shared_ptr<IntegerData> power;
};

}  // namespace Zentha::Pattern::Data
