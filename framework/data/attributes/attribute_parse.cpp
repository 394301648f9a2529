/*
 * Works out a designer-written stat at a given level and converts its record to and from JSON.
 * `GetValue` settles four inputs, each from a plain field or a picked array entry, and hands them
 * to `StatGrowth`. The int, bool and text getters all build on it, and so does the lookup by id in
 * a list. JSON reading and writing walk one shared field table.
 */
#include "framework/data/attributes/attribute_parse.h"

#include <algorithm>

#include "engine/base/error.h"
#include "engine/base/json.h"
#include "engine/base/text.h"
#include "framework/data/attributes/stat_growth.h"

namespace Zentha::Pattern::Data {
namespace {

// A field other than 0 wins and the index is then not looked at. With entries {5, 8} and index 1,
// a field of 0 gives 8 and a field of 3 gives 3.
float Pick(float field, const std::vector<float>& entries, int index) {
    return index >= 0 && field == 0 ? At(entries, index) : field;
}

// One table serves both directions, so what is written can be read back. `Attribute` is deduced as
// const when writing. The names are the stored JSON keys, and changing one makes existing records
// read that member as missing.
template <class Attribute, class Visit>
void ForEachField(Attribute& attribute, Visit visit) {
    visit("id", attribute.id);
    visit("value", attribute.value);
    visit("unlock", attribute.unlock);
    visit("increase", attribute.increase);
    visit("max", attribute.max);
    visit("values", attribute.values);
    visit("increases", attribute.increases);
    visit("unlocks", attribute.unlocks);
    visit("maxes", attribute.maxes);
    visit("valueString", attribute.valueString);
}

}  // namespace

float AttributeParse::GetValue(int level, AttributeIndexes picked) const {
    // With value 10, increase 0, increases {1, 2} and `picked.increase` 1, level 3 gives 10 + 2 *
    // (3 - 1) = 14.
    const StatGrowth growth{.value = Pick(value, values, picked.value),
                            .unlock = Pick(static_cast<float>(unlock), unlocks, picked.unlock),
                            .increase = Pick(increase, increases, picked.increase),
                            .max = Pick(max, maxes, picked.max)};
    return growth.AtLevel(level);
}

int AttributeParse::GetIntValue(int level, AttributeIndexes picked) const {
    return StatGrowth::AsInt(GetValue(level, picked));
}

bool AttributeParse::GetBoolValue(int level, AttributeIndexes picked) const {
    return StatGrowth::AsBool(GetValue(level, picked));
}

std::string AttributeParse::GetDescription(int level, int nextLevel,
                                           AttributeIndexes picked) const {
    const float current = GetValue(level, picked);
    // Equal levels reuse `current`, so picked entries cannot show up as a change.
    const float next = nextLevel == level ? current : GetValue(nextLevel);
    if (next == current) return ToText(current);
    return StatGrowth::DescribeChange("{0} (<color=#299110>+{1}</color>)", current, next);
}

void to_json(Json& json, const AttributeParse& attribute) {
    ForEachField(attribute, [&json](const char* name, const auto& field) { json[name] = field; });
}

void from_json(const Json& json, AttributeParse& attribute) {
    // `T{}` sets both the type to read and the fallback, and each listed field is overwritten, so
    // a reused record keeps no old values there.
    ForEachField(attribute,
                 [&json]<class T>(const char* name, T& field) { field = json.value(name, T{}); });
}

namespace AttributeParseExtenstion {

std::string LogValues(std::span<const AttributeParse> list) {
    std::vector<std::string> lines;
    for (const AttributeParse& attribute : list) {
        lines.push_back(Format("Id:{0}, Value:{1}, Increase:{2}, Max:{3}", attribute.id,
                               attribute.value, attribute.increase, attribute.max));
    }
    return Join(lines, "\n");
}

const AttributeParse* Find(std::span<const AttributeParse> list, int id) {
    const auto found = std::ranges::find(list, id, &AttributeParse::id);
    // Points into the caller's storage, so it is valid only as long as that is.
    return found == list.end() ? nullptr : &*found;
}

// Picks no array entries. A result of 0 can also mean a stat that is still locked.
float GetValueOf(std::span<const AttributeParse> list, int id, int level) {
    const AttributeParse* found = Find(list, id);
    return found ? found->GetValue(level) : 0;
}

}  // namespace AttributeParseExtenstion

}  // namespace Zentha::Pattern::Data
