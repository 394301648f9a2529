/*
 * Forwards events and user properties to the current analytics client, and runs the boot sequence
 * as a routine. `StartUp` begins the availability check, waits for its answer or the timeout,
 * counts the day of play, pauses briefly and loads the menu scene. The check's callback and the
 * routine share just one flag.
 */
#include "game/data/services/analytics_manager.h"

#include <atomic>
#include <memory>

#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/scene/clock.h"
#include "engine/scene/local_time.h"
#include "engine/scene/scenes.h"
#include "game/data/identifiers.h"
#include "game/data/services/analytics_names.h"
#include "game/data/user_data.h"

namespace {

constexpr float SplashSeconds = 1;

/// Gives a flag that a worker thread sets once the check has ended, well or badly.
std::shared_ptr<const std::atomic<bool>> BeginCheck(AnalyticsClient& client) {
    // Shared, because the callback may come after `StartUp` has timed out and let go of its copy;
    // atomic, because two threads use it.
    auto answered = std::make_shared<std::atomic<bool>>(false);
    client.CheckAvailability([&client, answered](AnalyticsStatus status) {
        // Collecting is switched on whatever the status; only registering the app needs
        // `Available`. The flag is set last, so the routine goes on only after these calls.
        client.SetCollecting(true);
        if (status == AnalyticsStatus::Available) {
            client.RegisterApp();
        } else {
            Log::Error("Could not resolve all analytics dependencies: " + NameOf(status));
        }
        *answered = true;
    });
    return answered;
}

}  // namespace

void AnalyticsManager::LogEvent(std::string_view name) {
    AnalyticsClient::Current().RecordEvent(name, {});
}

void AnalyticsManager::LogEvent(std::string_view name, std::string_view parameterName,
                                std::string_view parameterValue) {
    LogEvent(name, {Parameter(parameterName, parameterValue)});
}

void AnalyticsManager::LogEvent(std::string_view name, const std::vector<Parameter>& parameters) {
    // Copies each element down to its base type, which the client takes. Nothing is lost, as
    // `Parameter` adds no fields.
    const std::vector<AnalyticsParameter> plain(parameters.begin(), parameters.end());
    AnalyticsClient::Current().RecordEvent(name, plain);
}

void AnalyticsManager::SetUserProperty(std::string_view key, std::string_view value) {
    AnalyticsClient::Current().RecordUserProperty(key, value);
}

Routine AnalyticsManager::StartUp() {
    const auto answered = BeginCheck(AnalyticsClient::Current());
    const double deadline = Clock::RealNow() + CheckTimeout;
    // The captured locals live in the coroutine's frame, so the references stay valid while it is
    // suspended.
    co_await Until([&] { return *answered || Clock::RealNow() >= deadline; });
    if (!*answered) Log::Warning("Analytics has not answered; starting without it.");

    // Runs after a timeout too, so a day counts even when the service stays silent.
    CountDayOfPlay();
    co_await Seconds(SplashSeconds);
    Scenes::Load(static_cast<int>(SceneID::LOBBY_SCENE));
}

void AnalyticsManager::CountDayOfPlay() {
    const Moment today = LocalNow().Date();
    if (today == UserData::LastPlayDate()) return;
    // Despite its name this counts days: 4 becomes 5 at the first start on a new date, and further
    // starts that day return above.
    UserData::SetPlayedTime(UserData::PlayedTime() + 1);
    UserData::SetLastPlayDate(today);
    SetUserProperty(UserPropertyKey::day_played, ToText(UserData::PlayedTime()));
}
