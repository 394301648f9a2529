#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/base/job.h"
#include "engine/base/json_fwd.h"
#include "engine/services/analytics_client.h"

inline namespace engine {

/// Analytics that never leave the machine: one JSON line for each record, in the data folder.
///
///     {"event":"level_start","parameters":{"level":"3"},"time":"2026-06-15T12:00:00Z"}
///     {"property":"day_played","value":"2","time":"2026-06-15T12:00:00Z"}
class LocalAnalytics final : public AnalyticsClient {
public:
    static constexpr std::string_view FileName = "analytics.jsonl";

    /// A full file takes this name, and the one that had it is dropped.
    static constexpr std::string_view OlderFileName = "analytics.older.jsonl";

    explicit LocalAnalytics(std::uintmax_t maxFileBytes = std::uintmax_t{1} << 20);

    void CheckAvailability(std::function<void(AnalyticsStatus)> done) override;
    void SetCollecting(bool value) override { collecting = value; }
    void RegisterApp() override { registered = true; }
    void RecordEvent(std::string_view name,
                     std::span<const AnalyticsParameter> parameters) override;
    void RecordUserProperty(std::string_view name, std::string_view value) override;

private:
    void Poll() override;
    AnalyticsStatus Probe() const;
    void Append(Json record);

    std::filesystem::path file;
    std::uintmax_t maxFileBytes;
    std::vector<std::function<void(AnalyticsStatus)>> checks;
    std::atomic<bool> collecting = true;
    std::atomic<bool> registered = false;
    bool launchRecorded = false;
    bool warned = false;
    Job worker;
};

}  // namespace engine
