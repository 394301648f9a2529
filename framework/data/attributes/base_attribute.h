#pragma once

#include <string>

#include "framework/data/attributes/attribute_parse.h"

namespace Zentha::Pattern::Data {

/// A stat that grows with a level, built in code.
class BaseAttribute {
public:
    BaseAttribute() = default;

    /// It is 0 below the level `unlock`. A `max` above 0 caps the total increase.
    BaseAttribute(int id, float value, int unlock = 0, float increase = 0, float max = 0)
        : id(id), unlock(unlock), increase(increase), value(value), max(max) {}

    /// Takes the record's fields, never its arrays.
    explicit BaseAttribute(const AttributeParse& record)
        : BaseAttribute(record.id, record.value, record.unlock, record.increase, record.max) {}

    virtual ~BaseAttribute() = default;

    int Id() const { return id; }
    int Unlock() const { return unlock; }
    float Increase() const { return increase; }
    float Value() const { return value; }
    float Max() const { return max; }

    float GetValue(int level) const;

    /// Rounded; an exact half goes to the even neighbour.
    int GetIntValue(int level) const;

    /// True from 1 up.
    bool GetBoolValue(int level) const;

    /// "10 (+2)" if it is higher at the next level, or just "10".
    virtual std::string GetDescription(int level, int nextLevel) const;

private:
    int id = -1;
    int unlock = 0;
    float increase = 0;
    float value = 0;
    float max = 0;
};

}  // namespace Zentha::Pattern::Data
