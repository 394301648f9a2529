#pragma once

#include <string>

#include "engine/base/json_fwd.h"

namespace Zentha::Pattern::Data {

/// One stored pair, written as {"k":"0.1","v":"25"}.
struct KeyValue {
    std::string k;
    std::string v;

    /// Orders dotted keys part by part, so 0.9 comes before 0.10 and a prefix before its longer
    /// keys. Parts that are not numbers follow those that are, in the order of their text.
    int CompareTo(const KeyValue& other) const;

    bool operator==(const KeyValue&) const = default;
};

void to_json(Json& json, const KeyValue& pair);

/// Throws unless both members are there and are strings.
void from_json(const Json& json, KeyValue& pair);

}  // namespace Zentha::Pattern::Data
