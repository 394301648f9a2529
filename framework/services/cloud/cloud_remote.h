#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "engine/scene/engine_local.h"

namespace Zentha::Service::ZCloud {

/// Holds the place of the cloud's remote configuration: every value is the caller's fallback.
class ZCloudRemote {
public:
    using Defaults = std::map<std::string, std::variant<bool, double, std::string>>;

    static ZCloudRemote& Instance() { return EngineLocal<ZCloudRemote>(); }

    void Initialize(const Defaults& /*defaultData*/, bool /*checkDependency*/) {}
    void FetchDataAsync() {}
    void LogFetchedData() {}

    double GetNumberValue(std::string_view /*key*/, double fallback) const { return fallback; }
    bool GetBoolValue(std::string_view /*key*/, bool fallback) const { return fallback; }
    std::string GetStringValue(std::string_view /*key*/, std::string fallback) const {
        return fallback;
    }
};

}  // namespace Zentha::Service::ZCloud
