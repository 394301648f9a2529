/*
 * Asks a configured host for the time and reads its answer. ReadConfig fills in the host and the
 * time limit, Send posts an empty form with them, and TimeIn turns the finished reply into a
 * moment. The limit on the reply's size keeps the value from the class.
 */
#include "framework/core/time/time_service.h"

#include <chrono>

#include "engine/scene/engine_local.h"
#include "engine/storage/config_file.h"
#include "framework/core/time/time_helper.h"

namespace Zentha::Common {

static void ReadConfig(ConfigReader& in, TimeService& service) {
    in.Required("host", service.host);
    in.Check(service.host.empty() || service.host.starts_with("http://") ||
                 service.host.starts_with("https://"),
             "host", "an address that begins with http:// or https://, or an empty text");

    // The file holds a plain number, so 30 becomes a limit of 30 seconds.
    int timeOutSeconds = 0;
    in.Required("timeOutSeconds", timeOutSeconds, 1, 600);
    service.limits.timeOut = std::chrono::seconds(timeOutSeconds);
}

TimeService::TimeService() { LoadConfig("config/TimeService.json", *this); }

TimeService& TimeService::Instance() { return EngineLocal<TimeService>(); }

HttpRequest TimeService::Send() const {
    return HttpRequest::PostForm(host.empty() ? "" : host + "/api/emberveil/time.php", {}, limits);
}

std::optional<Moment> TimeService::TimeIn(const HttpReply& reply) {
    return reply.IsOk() ? TimeHelper::TryParse(reply.body) : std::nullopt;
}

}  // namespace Zentha::Common
