/*
 * Fills the six plain items: each takes its own random roll, except the date, which takes the
 * current local time.
 */
#include "framework/demo/data/demo_groups.h"

#include "engine/base/random.h"
#include "engine/base/text.h"
#include "engine/scene/local_time.h"

namespace Zentha::Demo {

void PlainItemsGroup::RandomizeItems() {
    const auto roll = [] { return Random::Game().Int(0, 100); };
    intergerdata->SetValue(roll());
    floatData->SetValue(static_cast<float>(roll()) * 100);
    longData->SetValue(std::int64_t{roll()} * 10000);
    stringData->SetValue(ToText(roll()) + "asd");
    // A roll of 50 gives false, 51 gives true.
    boolData->SetValue(roll() > 50);
    dateTimeData->SetValue(LocalNow());
}

}  // namespace Zentha::Demo
