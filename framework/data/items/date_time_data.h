#pragma once

#include <optional>

#include "engine/base/date_time.h"
#include "framework/data/items/value_data.h"

namespace Zentha::Pattern::Data {

/// A date-time or none, stored to the second. None is stored as the empty text, and so loads as
/// the default.
class DateTimeData : public ValueData<std::optional<Moment>> {
public:
    using ValueData::ValueData;

    bool IsNullOrEmpty() const { return !Value(); }

    // Each does nothing while no date-time is held.
    void AddYears(int years) { Shift(&Moment::PlusYears, years); }
    void AddMonths(int months) { Shift(&Moment::PlusMonths, months); }
    void AddDays(int days) { Shift(&Moment::PlusDays, days); }
    void AddHours(int hours) { Shift(&Moment::PlusSeconds, hours * 3600.0); }
    void AddMinutes(int minutes) { Shift(&Moment::PlusSeconds, minutes * 60.0); }
    void AddSeconds(int seconds) { Shift(&Moment::PlusSeconds, seconds); }

private:
    template <class Plus, class Amount>
    void Shift(Plus plus, Amount amount) {
        if (IsNullOrEmpty()) return;
        SetValue((*Value().*plus)(amount));
        MarkChange();
    }
};

}  // namespace Zentha::Pattern::Data
