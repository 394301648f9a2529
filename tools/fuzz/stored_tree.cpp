/*
 * Builds a data tree with many kinds of item on the saver "main", then exercises it. `Load`
 * creates the saver, attaches the items and initialises the tree; `Play` changes values, runs
 * frames and saves. An `Error` counts as a finding except where `Play` expects one.
 */
#include "tools/fuzz/stored_tree.h"

#include <memory>

#include "engine/scene/engine.h"
#include "framework/data/items/big_number_data.h"
#include "framework/data/items/date_time_data.h"
#include "framework/data/items/inventory_data.h"
#include "framework/data/items/list_data.h"
#include "framework/data/items/object_data.h"
#include "framework/data/items/value_data.h"
#include "framework/data/savers/data_saver_container.h"
#include "framework/data/timers/time_counter_data.h"
#include "framework/data/timers/timer_task.h"
#include "tools/fuzz/fuzz.h"

using namespace Zentha::Pattern::Data;

struct StoredTree::Items : DataGroup {
    Items() : DataGroup(0) {
        AddData<IntegerData>(0);
        AddData<FloatData>(1);
        AddData<LongData>(2);
        AddData<BoolData>(3);
        AddData<StringData>(4);
        AddData<DateTimeData>(5);
        AddData<ListData<int>>(6);
        AddData<ObjectData<InventoryItem>>(7);
        AddData<TimerTask>(10);
        AddData<TimeCounterData>(11);
    }

    // Member initialisers run before the constructor's body, so keys 8 and 9 are added ahead of 0
    // to 7, 10 and 11.
    std::shared_ptr<InventoryData<InventoryItem>> bag = AddData<InventoryData<InventoryItem>>(8);
    std::shared_ptr<BigNumberData> wealth = AddData<BigNumberData>(9);
};

StoredTree& StoredTree::Load() {
    DataSaver* saver = DataSaverContainer::CreateSaver("main");
    StoredTree& tree = SceneObject::Create().Add<StoredTree>();
    tree.items = tree.AddMainDataGroup(std::make_shared<Items>(), saver);
    tree.Init();
    return tree;
}

void StoredTree::Play() {
    // Writing the value back sends whatever was loaded through the setter.
    items->wealth->SetValue(items->wealth->Value());
    InventoryItem found;
    Accepts([&] { items->bag->Insert(found); });  // The stored ids may have run out.
    // Five steps of 0.25 make 1.25 seconds for the timers to run.
    for (int frame = 0; frame < 5; ++frame) Engine::Current().Step(0.25);
    Save(true);
    Demand(!items->GetJsonData().empty(), "the saved pairs can be listed in order");
}
