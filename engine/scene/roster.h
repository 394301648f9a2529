#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

#include "engine/base/guarded.h"

inline namespace engine {

/// The running components of one kind, in the order they joined, for a module to step.
template <class T>
class Roster {
public:
    void Add(T& member) { members.push_back(&member); }
    void Remove(T& member) { std::ranges::replace(members, &member, nullptr); }

    /// Members may come and go meanwhile; those that join wait for the next round. A failure ends
    /// that member's turn only. Rounds must not nest.
    template <class Visit>
    void ForEach(Visit visit) {
        std::erase(members, nullptr);
        for (std::size_t i = 0, count = members.size(); i < count; ++i) {
            if (T* member = members[i]) Guarded(member, [&] { visit(*member); });
        }
    }

private:
    std::vector<T*> members;
};

}  // namespace engine
