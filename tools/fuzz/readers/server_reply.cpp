/*
 * Treats the input as the body of a successful reply and passes it to the time, reply and token
 * readers. What they accept must survive being written and read again.
 */
#include <string>
#include <vector>

#include "engine/base/json.h"
#include "framework/core/time/time_service.h"
#include "framework/core/web/base64_url.h"
#include "framework/core/web/json_node_ext.h"
#include "framework/core/web/web_request.h"
#include "tools/fuzz/fuzz.h"

using namespace Zentha::Common;

void Fuzz(std::string_view input) {
    static const Zentha::AntiCheat::Encryption scrambler;
    const HttpReply reply{.status = 200, .body = std::string(input)};

    if (const auto time = TimeService::TimeIn(reply)) {
        Demand(Moment::ParseIfValid(time->ToText()) == time, "the server's time can be stored");
    }

    for (const auto& result :
         {WebRequest::ReadReply(reply), WebRequest::ReadReply(reply, &scrambler)}) {
        if (result.error || result.text.empty()) continue;
        // Not wrapped in `Accepts`: text returned without an error has to parse, and the getters
        // have to cope with whatever value it holds.
        const Json node = ParseJson(result.text);
        JSONNodeExt::GetBoolean(node, "value");
        JSONNodeExt::GetInt(node, "value");
        JSONNodeExt::GetFloat(node, "value");
    }

    if (std::vector<Bytes> parts; Accepts([&] { parts = Compact::Parse(input); })) {
        Demand(Compact::Parse(Compact::Serialize(parts)) == parts, "a token survives rewriting");
    }
}
