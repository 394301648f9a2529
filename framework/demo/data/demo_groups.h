#pragma once

#include <memory>

#include "framework/data/items/date_time_data.h"
#include "framework/data/items/value_data.h"
#include "framework/data/timers/time_counter_data.h"
#include "framework/data/timers/timer_task.h"
#include "framework/data/tree/data_group.h"

// An item's id is the last part of its saved key, so ids must never change or be used again.

namespace Zentha::Demo {

namespace Data = Pattern::Data;

/// One item of each plain kind.
class PlainItemsGroup : public Data::DataGroup {
public:
    using DataGroup::DataGroup;

    std::shared_ptr<Data::IntegerData> intergerdata = AddData<Data::IntegerData>(0);
    std::shared_ptr<Data::FloatData> floatData = AddData<Data::FloatData>(1);
    std::shared_ptr<Data::LongData> longData = AddData<Data::LongData>(2);
    std::shared_ptr<Data::StringData> stringData = AddData<Data::StringData>(3);
    std::shared_ptr<Data::BoolData> boolData = AddData<Data::BoolData>(4);
    std::shared_ptr<Data::DateTimeData> dateTimeData = AddData<Data::DateTimeData>(5);

    /// Gives these six new values.
    void RandomizeItems();
};

class DemoGroup2 : public PlainItemsGroup {
public:
    using PlainItemsGroup::PlainItemsGroup;
};

/// The plain items, both kinds of timer, and a group within a group.
class DemoGroup1 : public PlainItemsGroup {
public:
    using PlainItemsGroup::PlainItemsGroup;

    std::shared_ptr<Data::TimeCounterData> timeCouterData = AddData<Data::TimeCounterData>(6);
    std::shared_ptr<DemoGroup2> subGroup = AddData<DemoGroup2>(7);
    std::shared_ptr<Data::TimerTask> timerTask = AddData<Data::TimerTask>(8);

    /// Randomises the nested group.
    void RandomizeData() { subGroup->RandomizeItems(); }
};

/// The controls of the `DemoDataPanel`.
class DemoGroup3 : public Data::DataGroup {
public:
    using DataGroup::DataGroup;

    std::shared_ptr<Data::BoolData> toggleIsOn = AddData<Data::BoolData>(0);
    std::shared_ptr<Data::StringData> inputFieldText = AddData<Data::StringData>(1);
    std::shared_ptr<Data::FloatData> progressBarValue = AddData<Data::FloatData>(2);
    std::shared_ptr<Data::IntegerData> tabIndex = AddData<Data::IntegerData>(4);  ///< From 1.
};

}  // namespace Zentha::Demo
