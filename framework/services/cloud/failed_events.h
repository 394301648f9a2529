#pragma once

#include <string>
#include <utility>
#include <vector>

namespace Zentha::Service::ZCloud {

/// An analytics event that waits to be sent. It holds texts or numbers, never both.
struct AnalyticEvent {
    std::string name;
    std::vector<std::string> paramNames;
    std::vector<std::string> paramValuesStr;
    std::vector<float> paramValuesNum;
};

/// The events not yet sent: those stored in the preferences, by this run or an earlier one, and
/// those added since.
class FailedEvents {
public:
    void Add(AnalyticEvent event) { unwritten.push_back(std::move(event)); }

    /// Appends the added events to the stored ones. A stored queue that does not parse is dropped.
    void Write();

    /// All of them, oldest first, leaving none behind.
    std::vector<AnalyticEvent> Take();

private:
    std::vector<AnalyticEvent> Merge();

    std::vector<AnalyticEvent> unwritten;
};

}  // namespace Zentha::Service::ZCloud
