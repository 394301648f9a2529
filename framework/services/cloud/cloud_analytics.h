#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/services/service_client.h"

namespace Zentha::Service::ZCloud::Analytics {

/// Holds the place of the cloud's analytics client: it never initialises and sends nothing. The
/// game's own analytics do not go through it.
class ZCloudAnalytics : public ServiceClient<ZCloudAnalytics> {
public:
    using Names = std::span<const std::string>;

    static ZCloudAnalytics& Instance() { return Current(); }
    static std::unique_ptr<ZCloudAnalytics> MakeLocal() {
        return std::make_unique<ZCloudAnalytics>();
    }

    virtual void Initialize() {}
    virtual void SetUserProperty(std::string_view /*name*/, std::string_view /*property*/) {}
    virtual void SetUserId(std::string_view /*id*/) {}

    // An event's name, then the names and the values of its parameters.
    virtual void LogEvent(std::string_view) {}
    virtual void LogEvent(std::string_view, std::string_view, std::string_view) {}
    virtual void LogEvent(std::string_view, std::string_view, double) {}
    virtual void LogEvent(std::string_view, std::string_view, float) {}
    virtual void LogEvent(std::string_view, std::string_view, std::int64_t) {}
    virtual void LogEvent(std::string_view, std::string_view, int) {}
    virtual void LogEvent(std::string_view, Names, std::span<const std::string>) {}
    virtual void LogEvent(std::string_view, Names, std::span<const double>) {}
    virtual void LogEvent(std::string_view, Names, std::span<const float>) {}
    virtual void LogEvent(std::string_view, Names, std::span<const int>) {}

    bool initialized = false;
};

}  // namespace Zentha::Service::ZCloud::Analytics
