/*
 * Keeps a server time and lets it run on between fetches. CheckServerTime sends the request and
 * has a wait poll it. Once it is done, Take stores the parsed moment beside a reading of the real
 * clock, and the callback learns whether that worked. A failed fetch leaves the earlier time in
 * place.
 */
#include <array>
#include <utility>

#include "engine/scene/clock.h"
#include "engine/scene/engine_local.h"
#include "framework/core/extensions/misc_extension.h"
#include "framework/core/time/time_helper.h"
#include "framework/core/time/time_service.h"
#include "framework/core/waits/wait_util.h"

namespace Zentha::Common::TimeHelper {
namespace {

struct ServerClock {
    bool checkingTime = false;
    std::optional<Moment> startServerTime;
    double appTimeWhenGetServerTime = 0;

    /// Ends a fetch, and tells whether it brought a time.
    bool Take(const HttpReply& reply) {
        // Cleared before the reply is read, so a bad reply does not block later fetches, and the
        // callback may already start a new one.
        checkingTime = false;
        const std::optional<Moment> time = TimeService::TimeIn(reply);
        if (!time) return false;
        startServerTime = time;
        appTimeWhenGetServerTime = Clock::RealNow();
        return true;
    }
};

}  // namespace

void CheckServerTime(std::function<void(bool)> onFinished) {
    ServerClock& clock = EngineLocal<ServerClock>();
    if (clock.checkingTime) return;
    const HttpRequest request = TimeService::Instance().Send();
    clock.checkingTime = true;
    WaitUtil::Start([request] { return request.IsDone(); },
                    [&clock, request, onFinished = std::move(onFinished)] {
                        MiscExtension::Raise(onFinished, clock.Take(request.Reply()));
                    });
}

std::optional<Moment> GetServerTime() {
    const ServerClock& clock = EngineLocal<ServerClock>();
    if (!clock.startServerTime) return std::nullopt;
    // A time of 12:00:00 stored at reading 50 gives 12:00:30 when the clock reads 80.
    return clock.startServerTime->PlusSeconds(Clock::RealNow() - clock.appTimeWhenGetServerTime);
}

std::optional<Moment> TryParse(std::string_view serverTime) {
    // Without AM or PM the hour is that of a 24-hour clock, so 12:30 is half past noon.
    static constexpr auto Patterns =
        std::to_array<std::string_view>({"MM/dd/yyyy HH:mm:ss", "MM/dd/yyyy hh:mm:ss tt",
                                         "MM/dd/yyyy hh:mm:ss tt zzz", "MM/dd/yyyy HH:mm"});
    return Moment::ParseIfValid(serverTime, Patterns);
}

Moment ConvertToLocalTime(Moment serverTime) {
    // 13:05 from the service is 06:05 UTC, which a device at UTC+2 shows as 08:05. The offset is
    // looked up for the moment converted, not for now.
    const Moment utc = serverTime - TimeLength::OfHours(7);
    return utc + Moment::LocalOffset(utc);
}

}  // namespace Zentha::Common::TimeHelper
