#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

#include "framework/data/items/value_data.h"
#include "framework/data/tree/data_group.h"

namespace Zentha::Pattern::Data {

/// A countdown in whole seconds that survives restarts. It follows the server's clock where that is
/// known and the device's otherwise; an online-only one counts just the time the app is running.
class TimerTask : public DataGroup {
public:
    /// Given the task and its remaining seconds: 0, or the overshoot as a negative number.
    using Completion = std::function<void(TimerTask&, std::int64_t)>;

    explicit TimerTask(int id, bool onlineOnly = false) : DataGroup(id), onlineOnly(onlineOnly) {}

    std::int64_t RemainSeconds() const { return remainSeconds->Value(); }
    std::int64_t TaskDurationSeconds() const { return taskDurationSeconds->Value(); }
    bool IsRunning() const { return RemainSeconds() > 0; }

    /// The manager's local seconds when they were last reckoned with.
    std::int64_t Seconds() const { return localSeconds->Value(); }

    void SetOnComplete(Completion action) { onCompleted = std::move(action); }

    void Start(std::int64_t seconds);

    /// Ends it without the completion.
    void Stop();

    /// These two do nothing unless it is running.
    void PassSeconds(std::int64_t seconds);
    void AddSeconds(std::int64_t seconds);

    /// One tick of the manager. Server seconds of 0 mean that they are not known.
    void Update(std::int64_t curServerSeconds, std::int64_t curLocalSeconds,
                std::int64_t deltaOnlineSeconds);

    void Load(std::string_view baseKey, std::string_view saverId) override;
    void Reload(bool clearIndex) override;

private:
    void RegisterIfRunning();
    void ReckonByServer(std::int64_t curServerSeconds, std::int64_t curLocalSeconds);
    void ReckonByDevice(std::int64_t curLocalSeconds);
    void FinishIfOver();

    Completion onCompleted;
    std::shared_ptr<LongData> remainSeconds = AddData<LongData>(0);
    std::shared_ptr<LongData> localSeconds = AddData<LongData>(1);
    std::shared_ptr<LongData> serverRemainSeconds = AddData<LongData>(2);
    std::shared_ptr<LongData> serverSeconds = AddData<LongData>(3);
    std::shared_ptr<LongData> taskDurationSeconds = AddData<LongData>(4);
    bool onlineOnly;
};

}  // namespace Zentha::Pattern::Data
