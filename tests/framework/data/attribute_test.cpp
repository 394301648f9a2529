/*
 * Checks how an attribute's value follows from its level, and how lists of attributes are searched
 * and summed. The same expectations are put to the parsed record and to the attribute built from
 * it, so the two must agree. A record can also hold arrays, from which an index picks the value of
 * a field that is zero.
 */
#include <gmock/gmock.h>

#include "framework/data/attributes/attribute_lists.h"
#include "framework/data/savers/serializer.h"

namespace Zentha::Pattern::Data {
namespace {

TEST(Attribute, GrowsFromItsUnlockLevelUpToItsCap) {
    struct Case {
        int unlock;
        float increase, max;
        int level;
        float expected;
    };
    // Growth counts from level 1 or the unlock level: level 5 gives 10 + 4 * 2 = 18, and a cap of
    // 5 on the growth makes that 15. The cap leaves a fall alone, so -2 gives 10 - 8 = 2.
    for (auto [unlock, increase, max, level, expected] :
         {Case{0, 2, 0, 0, 0}, Case{0, 2, 0, 1, 10}, Case{0, 2, 0, 5, 18}, Case{0, 2, 5, 5, 15},
          Case{3, 2, 0, 2, 0}, Case{3, 2, 0, 3, 10}, Case{3, 2, 0, 4, 12}, Case{0, -2, 5, 5, 2}}) {
        const AttributeParse record{1, 10, unlock, increase, max};
        EXPECT_EQ(record.GetValue(level), expected) << unlock << " at " << level;
        EXPECT_EQ(BaseAttribute(record).GetValue(level), expected) << unlock << " at " << level;
    }
    // Halves round to the even neighbour.
    EXPECT_EQ(BaseAttribute(1, 2.5f).GetIntValue(1), 2);
    EXPECT_EQ(BaseAttribute(1, 3.5f).GetIntValue(1), 4);
}

TEST(Attribute, ArraysStandInOnlyForFieldsThatAreZero) {
    const AttributeParse record{.value = 10, .values = {99}, .increases = {1, 3}, .unlocks = {2}};
    // The value 10 is not zero, so 99 is ignored; increase 3 and unlock 2 come from the arrays: 10
    // + (4 - 2) * 3 = 16.
    EXPECT_EQ(record.GetValue(4, {.value = 0, .increase = 1, .unlock = 0}), 16);
    EXPECT_THROW(record.GetValue(4, {.max = 0}), Error);
    EXPECT_EQ(record.GetDescription(2, 3, {.increase = 1}), "13 (<color=#299110>+-3</color>)");
    EXPECT_EQ(record.GetDescription(2, 2, {.increase = 1}), "13");
    EXPECT_EQ(BaseAttribute(1, 10, 0, 0.125f).GetDescription(1, 2), "10 (+0.12)");
    EXPECT_EQ(BaseAttribute(1, 10, 0, -1).GetDescription(1, 2), "10");
}

TEST(Attribute, ListsLookUpTheFirstOfAnIdAndSumAllOfIt) {
    const auto collection = Serializer::Deserialize<AttributesCollection<>>(
        R"({"Attributes":[{"id":1,"value":10,"increase":2},{"id":2,"value":0.5},{"id":1,"value":1}]})");
    AttributesContainer container;
    for (const auto& record : collection.attributes) container.Add(BaseAttribute(record));

    const auto check = [](const auto& list) {
        // The first entry with id 1 gives 10 + 2 * 2 = 14; the sum below adds the second one and
        // gets 15.
        EXPECT_EQ(list.GetAttValue(1, 3, -1), 14);
        EXPECT_EQ(list.GetAttIntValue(1, -1), 10);
        EXPECT_EQ(list.GetAttIntValue(9, 3, -1), -1);
        EXPECT_FALSE(list.GetAttBoolValue(2, true));
        EXPECT_EQ(list.AssembleAtts(3), (std::map<int, float>{{1, 15}, {2, 0.5f}}));
        EXPECT_EQ(list.LogValues(), "Id:1, Value:10/Id:2, Value:0.5/Id:1, Value:1");
    };
    check(collection);
    check(container);
    EXPECT_EQ(container.GetAttByIndex(3), nullptr);
}

}  // namespace
}  // namespace Zentha::Pattern::Data
