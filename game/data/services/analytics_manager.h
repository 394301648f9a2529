#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/routine.h"
#include "engine/services/analytics_client.h"
#include "framework/core/singletons/persistent_component_singleton.h"

/// The game's gateway to analytics. It also runs the start-up: once the service has answered, it
/// counts the day of play and leaves the boot scene for the menu.
class AnalyticsManager : public PersistentComponentSingleton<AnalyticsManager> {
public:
    /// A name from `AnalyticsEventKey` and its value as text.
    struct Parameter : AnalyticsParameter {
        Parameter(std::string_view name, std::string_view value)
            : AnalyticsParameter{std::string(name), std::string(value)} {}
    };

    /// Real seconds that the start-up waits for the service before going on without it.
    static constexpr float CheckTimeout = 3;

    void LogEvent(std::string_view name);
    void LogEvent(std::string_view name, std::string_view parameterName,
                  std::string_view parameterValue);
    void LogEvent(std::string_view name, const std::vector<Parameter>& parameters);
    void SetUserProperty(std::string_view key, std::string_view value);

private:
    void OnStart() override { StartRoutine(StartUp()); }

    Routine StartUp();
    void CountDayOfPlay();
};
