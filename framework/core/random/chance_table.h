#pragma once

#include <limits>
#include <utility>
#include <vector>

#include "engine/base/error.h"
#include "engine/base/random.h"

template <class T>
struct ChanceValue {
    T id{};
    int chance = 0;
};

/// Draws ids with a probability proportional to their chance. An id added twice counts twice.
template <class T>
class ChanceTable {
public:
    /// Ignores a chance of 0 or less.
    void AddItem(T id, int chance) {
        if (chance <= 0) return;
        if (chance > std::numeric_limits<int>::max() - total) throw Error("Chances overflow");
        table.push_back({std::move(id), chance});
        total += chance;
    }

    /// Removes every entry of that id.
    void RemoveItem(T item) {
        std::erase_if(table, [&](const ChanceValue<T>& entry) { return entry.id == item; });
        total = 0;
        for (const ChanceValue<T>& entry : table) total += entry.chance;
    }

    /// The id at position `no` of the cumulative chances; `T{}` from `total` on.
    T GetItem(int no) const {
        int sum = 0;
        for (const ChanceValue<T>& entry : table) {
            sum += entry.chance;
            if (no < sum) return entry.id;
        }
        return T{};
    }

    /// `T{}` when the table is empty.
    T GetRandomItem() const { return GetItem(Random::Game().Int(0, total)); }

    void ClearTable() { *this = {}; }
    void CopyTable(const ChanceTable& otherTbl) { *this = otherTbl; }

    std::vector<ChanceValue<T>> table;
    int total = 0;  ///< The sum of all chances.
};
