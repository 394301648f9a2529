/*
 * Holds attributes in a plain vector and answers lookups by id, with a fallback in place of an
 * error. One template does the work for both lists: the member pointers passed to it say how an
 * element gives its id and base value, and `std::invoke` takes fields and functions alike. Lookups
 * with a level ask the element itself for the value. The two derived lists add JSON conversion and
 * building in code.
 */
#pragma once

#include <algorithm>
#include <concepts>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/error.h"
#include "engine/base/text.h"
#include "framework/data/attributes/attribute_parse.h"
#include "framework/data/attributes/base_attribute.h"
#include "framework/data/attributes/stat_growth.h"

namespace Zentha::Pattern::Data {

/// What both lists of attributes share. A lookup takes the first attribute with the id, and gives
/// the fallback when there is none. Without a level it gives the base value.
template <class T, auto IdOf, auto BaseValueOf>
class AttributeList {
public:
    // Scans from the front. The pointer leads into the vector, so adding an attribute may
    // invalidate it.
    const T* GetAtt(int id) const {
        const auto found = std::ranges::find(attributes, id, IdOf);
        return found == attributes.end() ? nullptr : &*found;
    }

    float GetAttValue(int id, float fallback) const {
        const T* found = GetAtt(id);
        return found ? std::invoke(BaseValueOf, *found) : fallback;
    }

    float GetAttValue(int id, int level, float fallback) const {
        const T* found = GetAtt(id);
        return found ? found->GetValue(level) : fallback;
    }

    // Two arguments mean id and fallback: `GetAttIntValue(3, 2)` gives 2 when id 3 is absent, and
    // does not ask for level 2.
    int GetAttIntValue(int id, int fallback) const {
        const T* found = GetAtt(id);
        return found ? StatGrowth::AsInt(std::invoke(BaseValueOf, *found)) : fallback;
    }

    int GetAttIntValue(int id, int level, int fallback) const {
        const T* found = GetAtt(id);
        return found ? found->GetIntValue(level) : fallback;
    }

    bool GetAttBoolValue(int id, bool fallback) const {
        const T* found = GetAtt(id);
        return found ? StatGrowth::AsBool(std::invoke(BaseValueOf, *found)) : fallback;
    }

    bool GetAttBoolValue(int id, int level, bool fallback) const {
        const T* found = GetAtt(id);
        return found ? found->GetBoolValue(level) : fallback;
    }

    /// "Id:1, Value:10/Id:2, Value:5"
    std::string LogValues() const {
        std::vector<std::string> entries;
        entries.reserve(attributes.size());
        for (const T& attribute : attributes) {
            entries.push_back(Format("Id:{0}, Value:{1}", std::invoke(IdOf, attribute),
                                     std::invoke(BaseValueOf, attribute)));
        }
        return Join(entries, "/");
    }

    /// For each id, the sum of its attributes at that level.
    std::map<int, float> AssembleAtts(int level) const {
        std::map<int, float> sums;
        for (const T& attribute : attributes) {
            // A new id starts at 0, so values 10 and 5 under id 1 and 3 under id 2 give {1: 15, 2:
            // 3}. A lookup of id 1 would see just the 10.
            sums[std::invoke(IdOf, attribute)] += attribute.GetValue(level);
        }
        return sums;
    }

    std::vector<T> attributes;
};

/// Attributes as a designer writes them.
template <std::derived_from<AttributeParse> T = AttributeParse>
class AttributesCollection : public AttributeList<T, &T::id, &T::value> {};

// The JSON library finds this pair by argument-dependent lookup, so both must stay in the
// namespace of the collection.
template <class Document, class T>
void to_json(Document& json, const AttributesCollection<T>& collection) {
    json["Attributes"] = collection.attributes;
}

template <class Document, class T>
void from_json(const Document& json, AttributesCollection<T>& collection) {
    // Throws if the member is missing, and otherwise replaces the current list.
    json.at("Attributes").get_to(collection.attributes);
}

/// Attributes built in code.
template <std::derived_from<BaseAttribute> T = BaseAttribute>
class AttributesContainer : public AttributeList<T, &T::Id, &T::Value> {
public:
    int Count() const { return static_cast<int>(this->attributes.size()); }

    // Duplicate ids are kept: lookups go on finding the earlier attribute, while `AssembleAtts`
    // adds both.
    void Add(T attribute) { this->attributes.push_back(std::move(attribute)); }
    void Add(std::vector<T> more) {
        for (T& attribute : more) Add(std::move(attribute));
    }

    const T* GetAttById(int id) const { return this->GetAtt(id); }

    /// Null outside the list.
    const T* GetAttByIndex(int index) const {
        return index >= 0 && index < Count() ? &At(this->attributes, index) : nullptr;
    }
};

}  // namespace Zentha::Pattern::Data
