/*
 * Compares dotted keys and converts a pair to and from JSON. A comparison splits both keys at the
 * dots, turns the parts that parse into numbers, and lets the first differing part decide.
 */
#include "framework/data/savers/key_value.h"

#include <cstdint>
#include <variant>
#include <vector>

#include "engine/base/json.h"
#include "engine/base/text.h"

namespace Zentha::Pattern::Data {
namespace {

// A variant orders by alternative first, which puts the numbers ahead of the texts.
using KeyPart = std::variant<std::int64_t, std::string>;

std::vector<KeyPart> PartsOf(std::string_view key) {
    std::vector<KeyPart> parts;
    for (const std::string& text : Split(key, ".")) {
        const auto number = ParseIfValid<std::int64_t>(text);
        parts.push_back(number ? KeyPart(*number) : KeyPart(text));
    }
    return parts;
}

}  // namespace

int KeyValue::CompareTo(const KeyValue& other) const {
    // For 0.9 and 0.10 the first parts tie and 9 against 10 decides, where plain text order would
    // put 0.10 first.
    const auto order = PartsOf(k) <=> PartsOf(other.k);
    if (order == 0) return 0;
    return order < 0 ? -1 : 1;
}

void to_json(Json& json, const KeyValue& pair) { json = {{"k", pair.k}, {"v", pair.v}}; }

void from_json(const Json& json, KeyValue& pair) {
    // `at` throws on a missing member, where a lookup with a default would hide a malformed pair.
    json.at("k").get_to(pair.k);
    json.at("v").get_to(pair.v);
}

}  // namespace Zentha::Pattern::Data
