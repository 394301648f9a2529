#pragma once

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "engine/base/error.h"

namespace Zentha::Common {

/// Registered waits of one kind, which their own callbacks may add to and remove from.
template <class Wait>
class WaitList {
public:
    bool IsEmpty() const { return waits.empty(); }

    /// Appends the wait, or puts it in the place of the one with the same non-zero id.
    void Register(std::shared_ptr<Wait> wait) {
        if (!wait) throw Error("Cannot register an empty wait");
        const auto same = wait->id == 0 ? waits.end() : FindId(wait->id);
        if (same == waits.end()) {
            waits.push_back(std::move(wait));
        } else {
            *same = std::move(wait);
        }
    }

    /// Removes the first wait with that id, 0 included.
    void UnRegister(int id) { Erase(FindId(id)); }
    void UnRegister(const std::shared_ptr<Wait>& wait) { Erase(std::ranges::find(waits, wait)); }

    /// Drops every wait without a callback.
    void Clear() { waits.clear(); }

protected:
    /// Steps the waits, newest first, and removes those for which `step` returns true. A wait
    /// added meanwhile is left for the next walk, and one removed meanwhile is passed over.
    template <class Step>
    void Walk(Step step) {
        walked = waits;
        for (std::size_t i = walked.size(); i-- > 0;) {
            const std::shared_ptr<Wait> wait = std::move(walked[i]);
            if (FindNear(i, wait) != waits.end() && step(*wait)) Erase(FindNear(i, wait));
        }
    }

private:
    using Waits = std::vector<std::shared_ptr<Wait>>;

    Waits::iterator FindId(int id) { return std::ranges::find(waits, id, &Wait::id); }

    Waits::iterator FindNear(std::size_t index, const std::shared_ptr<Wait>& wait) {
        const bool inPlace = index < waits.size() && waits[index] == wait;
        return inPlace ? waits.begin() + index : std::ranges::find(waits, wait);
    }

    void Erase(Waits::iterator wait) {
        if (wait != waits.end()) waits.erase(wait);
    }

    Waits waits;
    Waits walked;
};

}  // namespace Zentha::Common
