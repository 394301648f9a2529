#pragma once

#include <optional>
#include <string>

#include "engine/base/date_time.h"
#include "engine/services/http_request.h"

namespace Zentha::Common {

/// Where the time is fetched from, as set in config/TimeService.json. Changes last until the game
/// is closed.
class TimeService {
public:
    TimeService();

    static TimeService& Instance();

    /// Asks for the time. While no host is set the request fails without touching the network.
    HttpRequest Send() const;

    /// The time in a reply; none unless its status is 200 and its body a date and time.
    static std::optional<Moment> TimeIn(const HttpReply& reply);

    std::string host;  ///< With its scheme: "https://time.example".
    HttpLimits limits{.maxReplyBytes = 4096};
};

}  // namespace Zentha::Common
