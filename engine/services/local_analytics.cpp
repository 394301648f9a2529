/*
 * Writes analytics records as lines of JSON to a file in the data folder and moves that file aside
 * when it would grow too large. Events and properties are written at once, through Append;
 * availability checks wait in a list until Poll answers them. A record that cannot be written is
 * dropped, and the game carries on.
 */
#include "engine/services/local_analytics.h"

#include <exception>
#include <utility>

#include <fmt/format.h>

#include "engine/base/error.h"
#include "engine/base/guarded.h"
#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/scene/local_time.h"
#include "engine/storage/data_files.h"
#include "engine/storage/files.h"

inline namespace engine {

std::unique_ptr<AnalyticsClient> AnalyticsClient::MakeLocal() {
    return std::make_unique<LocalAnalytics>();
}

LocalAnalytics::LocalAnalytics(std::uintmax_t maxFileBytes)
    : file(DataFiles::PathOf(FileName)), maxFileBytes(maxFileBytes) {}

void LocalAnalytics::CheckAvailability(std::function<void(AnalyticsStatus)> done) {
    checks.push_back(std::move(done));
}

void LocalAnalytics::RecordEvent(std::string_view name,
                                 std::span<const AnalyticsParameter> parameters) {
    Json values = Json::object();
    for (const AnalyticsParameter& parameter : parameters) values[parameter.name] = parameter.value;
    Append({{"event", name}, {"parameters", std::move(values)}});
}

void LocalAnalytics::RecordUserProperty(std::string_view name, std::string_view value) {
    Append({{"property", name}, {"value", value}});
}

void LocalAnalytics::Poll() {
    for (const auto& done : std::exchange(checks, {})) {
        // The check is one system call, and waiting for it keeps runs repeatable.
        worker.Start([&] { done(Probe()); });
        // The job holds `done` by reference, so it has to end before the loop moves on. The
        // callback itself runs inside the job.
        Guarded(nullptr, [this] { worker.Wait(); });
    }
    // The flag is touched only once the app is registered, so an early Poll does not use up the
    // launch record.
    if (registered && !std::exchange(launchRecorded, true)) Append({{"app", "launched"}});
}

AnalyticsStatus LocalAnalytics::Probe() const {
    try {
        // Appending nothing tries the file out without adding a record.
        AppendToFile(file, {});
        return AnalyticsStatus::Available;
    } catch (const Error&) {
        return AnalyticsStatus::NoStorage;
    }
}

void LocalAnalytics::Append(Json record) {
    if (!collecting) return;
    record["time"] = UtcNow().ToText("yyyy-MM-ddTHH:mm:ssZ");
    const std::string line = ToJsonText(record) + '\n';
    try {
        namespace fs = std::filesystem;
        // The new line counts too: with a limit of 1000 bytes, a file of 950 and a line of 60 make
        // 1010, so the file is renamed first. The existence test comes first because file_size
        // throws for a missing file.
        if (fs::exists(file) && fs::file_size(file) + line.size() > maxFileBytes) {
            fs::rename(file, DataFiles::PathOf(OlderFileName));
        }
        AppendToFile(file, line);
    } catch (const std::exception& failure) {
        if (std::exchange(warned, true)) return;
        Log::Warning(fmt::format("Analytics are not being recorded. {}", failure.what()));
    }
}

}  // namespace engine
