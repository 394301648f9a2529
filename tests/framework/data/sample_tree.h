/*
 * Builds the small data tree that the tests for persistence, timers and the tree itself share.
 * Launch creates the saver "main", hangs a group on it and initialises the manager, after which
 * the items can be used and saved. As items are addressed by their ids, the numbers given here
 * turn up in the keys the tests expect.
 */
#pragma once

#include <memory>
#include <optional>
#include <utility>

#include "framework/data/items/big_number_data.h"
#include "framework/data/items/date_time_data.h"
#include "framework/data/items/inventory_data.h"
#include "framework/data/items/list_data.h"
#include "framework/data/items/object_data.h"
#include "framework/data/items/value_data.h"
#include "framework/data/savers/data_saver_container.h"
#include "framework/data/timers/time_counter_data.h"
#include "framework/data/timers/timer_task.h"
#include "framework/data/tree/data_manager.h"

namespace Zentha::Pattern::Data {

inline InventoryItem Item(int id, int level = 0) {
    InventoryItem item;
    item.SetId(id);
    item.SetLevel(level);
    return item;
}

/// One item of every kind.
struct SampleGroup : DataGroup {
    using DataGroup::DataGroup;

    // The first argument is the id, the second the default where there is one. Ids are part of
    // stored keys: this item is kept under 0.0.
    std::shared_ptr<IntegerData> gold = AddData<IntegerData>(0, 5);
    std::shared_ptr<FloatData> volume = AddData<FloatData>(1);
    std::shared_ptr<LongData> score = AddData<LongData>(2);
    std::shared_ptr<BoolData> muted = AddData<BoolData>(3);
    std::shared_ptr<StringData> name = AddData<StringData>(4, "nobody");
    std::shared_ptr<DateTimeData> seen = AddData<DateTimeData>(5);
    std::shared_ptr<ListData<int>> steps = AddData<ListData<int>>(6, std::vector{1});
    std::shared_ptr<ObjectData<InventoryItem>> worn = AddData<ObjectData<InventoryItem>>(7);
    std::shared_ptr<InventoryData<InventoryItem>> bag = AddData<InventoryData<InventoryItem>>(8);
    std::shared_ptr<BigNumberData> wealth = AddData<BigNumberData>(9);
    std::shared_ptr<TimerTask> task = AddData<TimerTask>(10);
    std::shared_ptr<TimeCounterData> counter = AddData<TimeCounterData>(11);
};

/// A `SampleGroup` with the id 0 on the saver "main".
struct SampleManager : DataManager {
    // Works once per run, because CreateSaver returns null for an id that exists; restart the
    // engine before launching again. A cipher, if given, is handed on to the saver.
    static SampleManager& Launch(DataSaver::Cipher cipher = nullptr) {
        DataSaver* saver = DataSaverContainer::CreateSaver("main", std::move(cipher));
        SampleManager& manager = SceneObject::Create().Add<SampleManager>();
        manager.data = manager.AddMainDataGroup(std::make_shared<SampleGroup>(0), saver);
        // Init comes last, when the group and its saver are in place.
        manager.Init();
        return manager;
    }

    std::shared_ptr<SampleGroup> data;
};

}  // namespace Zentha::Pattern::Data
