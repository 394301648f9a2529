#pragma once

#include <array>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/base/enum_names.h"
#include "engine/services/service_client.h"

inline namespace engine {

struct AnalyticsParameter {
    std::string name;
    std::string value;
};

enum class AnalyticsStatus { Available, Unavailable, NoStorage };

constexpr auto NamesOf(AnalyticsStatus) {
    using enum AnalyticsStatus;
    return std::to_array<EnumName<AnalyticsStatus>>(
        {{Available, "Available"}, {Unavailable, "Unavailable"}, {NoStorage, "NoStorage"}});
}

/// Takes note of what players do. No call fails: what cannot be recorded is dropped.
class AnalyticsClient : public ServiceClient<AnalyticsClient> {
public:
    static std::unique_ptr<AnalyticsClient> MakeLocal();

    /// Finds out whether the service can work. `done` runs on a worker thread, in a later frame.
    virtual void CheckAvailability(std::function<void(AnalyticsStatus)> done) = 0;

    /// Nothing is recorded while collection is off; it is on at first. Safe on any thread.
    virtual void SetCollecting(bool collecting) = 0;

    /// Introduces this launch of the app to the service; only the first call counts. Safe on any
    /// thread.
    virtual void RegisterApp() = 0;

    virtual void RecordEvent(std::string_view name,
                             std::span<const AnalyticsParameter> parameters) = 0;
    virtual void RecordUserProperty(std::string_view name, std::string_view value) = 0;
};

}  // namespace engine
