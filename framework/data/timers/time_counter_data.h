#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "framework/core/waits/wait_events.h"
#include "framework/data/items/date_time_data.h"
#include "framework/data/items/value_data.h"
#include "framework/data/tree/data_group.h"

namespace Zentha::Pattern::Data {

/// A countdown stored as a start and a duration. It is reckoned by the server clock when that holds
/// a time, and by the device's clock otherwise.
class TimeCounterData : public DataGroup {
public:
    /// Also asks the server clock for a fetch.
    explicit TimeCounterData(int id);

    bool IsRunning();

    /// Negative once it is over, and 0 if it was never started.
    double GetRemainSeconds();

    /// Called with the remaining seconds when the time is up, or on `Finish`.
    void SetListener(std::function<void(double)> listener) { onFinished = std::move(listener); }

    void Start(int seconds);

    /// Cancels the call to the listener. The stored start and duration stay.
    void Stop();

    /// Calls the listener now instead.
    void Finish();

    void PostLoad() override;
    void Reload(bool clearIndex) override;
    void OnApplicationPaused(bool paused) override;

private:
    void Register();
    void Announce();

    std::function<void(double)> onFinished;
    std::shared_ptr<DateTimeData> localStart = AddData<DateTimeData>(0);
    std::shared_ptr<DateTimeData> serverStart = AddData<DateTimeData>(1);
    std::shared_ptr<LongData> duration = AddData<LongData>(2);
    std::shared_ptr<Common::WaitUtil::CountdownEvent> counter;
};

}  // namespace Zentha::Pattern::Data
