#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/services/http_request.h"
#include "framework/core/serialization/encryption.h"

namespace Zentha::Common {

struct KeyValue {
    std::string key;
    std::string value;
};

/// Posts forms to a JSON service, scrambled in either direction if asked. Any number of requests
/// may be under way, and each calls back exactly once, even after the client is gone.
class WebRequest {
public:
    /// The stage at which the handling of a reply stopped.
    enum class BreakPoint { None, NetworkError, FaltalError, DecriptionError, JsonParseError };

    struct RequestResult {
        std::string text;  ///< The body, cleaned and descrambled.
        std::string errorMessage;
        bool error = false;  ///< At `BreakPoint::None`, it is the service that reports one.
        BreakPoint breakPoint = BreakPoint::None;
    };

    using Callback = std::function<void(const RequestResult&)>;

    /// Without a scrambler, a request that needs one throws Error.
    explicit WebRequest(std::shared_ptr<const AntiCheat::IEncryption> dataEncryption)
        : encryption(std::move(dataEncryption)) {}

    /// Posts an empty form.
    void Post(std::string_view url, Callback onResponsed, bool encryptOut = false) const;

    /// The two switches end the address, so that the service knows them: url/1/0.
    void Post(std::string_view url, const std::vector<KeyValue>& keyValueList, Callback onResponsed,
              bool encryptIn = true, bool encryptOut = false) const;

    /// Makes the result of any reply, without throwing. `descrambler` is null for a plain one.
    static RequestResult ReadReply(const HttpReply& reply,
                                   const AntiCheat::IEncryption* descrambler = nullptr);

    HttpLimits limits;

private:
    const std::shared_ptr<const AntiCheat::IEncryption>& Scrambler() const;

    std::shared_ptr<const AntiCheat::IEncryption> encryption;
};

}  // namespace Zentha::Common
