#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/base/json_fwd.h"

namespace Zentha::Pattern::Data {

/// Picks entries of an `AttributeParse`'s arrays. Each stands in only for a field that is 0, and -1
/// picks none. An index beyond its array throws Error.
struct AttributeIndexes {
    int value = -1;
    int increase = -1;
    int unlock = -1;
    int max = -1;
};

/// A stat that grows with a level, as a designer writes it.
struct AttributeParse {
    int id = 0;
    float value = 0;
    int unlock = 0;      ///< Below this level the stat is 0.
    float increase = 0;  ///< Per level.
    float max = 0;       ///< Caps the total increase, if above 0.
    std::vector<float> values;
    std::vector<float> increases;
    std::vector<float> unlocks;
    std::vector<float> maxes;
    std::string valueString;

    float GetValue(int level, AttributeIndexes picked = {}) const;
    int GetIntValue(int level, AttributeIndexes picked = {}) const;
    bool GetBoolValue(int level, AttributeIndexes picked = {}) const;

    /// The value, with its change in colour if it differs at the next level. That level's value
    /// comes from the fields alone.
    std::string GetDescription(int level, int nextLevel, AttributeIndexes picked = {}) const;
};

void to_json(Json& json, const AttributeParse& attribute);

/// A missing member reads as 0 or as empty.
void from_json(const Json& json, AttributeParse& attribute);

namespace AttributeParseExtenstion {

/// One line for each record.
std::string LogValues(std::span<const AttributeParse> list);

/// The first record with that id, or null.
const AttributeParse* Find(std::span<const AttributeParse> list, int id);

/// 0 when no record has the id.
float GetValueOf(std::span<const AttributeParse> list, int id, int level);

}  // namespace AttributeParseExtenstion

}  // namespace Zentha::Pattern::Data
