/*
 * Sends form fields to a service and turns its answer into one result object that covers success
 * and failure alike. Posting builds the form, scrambled if asked, and registers a wait that polls
 * the request once a frame; when it is done, the reply goes through `ReadReply` and the result to
 * the callback. Reading runs in stages, which are transport, fatal error text, descrambling and
 * JSON, and the first to fail sets the break point.
 */
#include "framework/core/web/web_request.h"

#include <exception>

#include "engine/base/error.h"
#include "engine/base/json.h"
#include "engine/base/text.h"
#include "framework/core/extensions/misc_extension.h"
#include "framework/core/waits/wait_util.h"
#include "framework/core/web/json_node_ext.h"

namespace Zentha::Common {
namespace {

std::string Cleaned(std::string_view body) {
    return std::string(Trim(ReplaceAll(body, "<meta charset=\"utf-8\">", "")));
}

void ReadVerdict(const Json& node, WebRequest::RequestResult& result) {
    result.error = JSONNodeExt::GetString(node, "result") == "error";
    result.errorMessage = JSONNodeExt::GetString(node, "message");
    // An array has no named members, so its message comes from the first element:
    // [{"message":"x"}] gives "x". The emptiness test is needed because `front()` on an empty
    // container is undefined.
    if (node.is_structured() && !node.empty()) {
        result.errorMessage += JSONNodeExt::GetString(node.front(), "message");
    }
}

}  // namespace

void WebRequest::Post(std::string_view url, Callback onResponsed, bool encryptOut) const {
    Post(url, {}, std::move(onResponsed), /*encryptIn=*/false, encryptOut);
}

void WebRequest::Post(std::string_view url, const std::vector<KeyValue>& keyValueList,
                      Callback onResponsed, bool encryptIn, bool encryptOut) const {
    const auto onWire = [&](const std::string& text) {
        return encryptIn ? Scrambler()->Encrypt(text) : text;
    };
    std::vector<FormField> form;
    form.reserve(keyValueList.size());
    for (const auto& [key, value] : keyValueList) form.push_back({onWire(key), onWire(value)});
    // Fetched before the request is made, so a missing scrambler throws here. The callback then
    // shares ownership of it.
    const auto descrambler = encryptOut ? Scrambler() : nullptr;

    const std::string address = Format("{0}/{1}/{2}", url, int{encryptIn}, int{encryptOut});
    const HttpRequest request = HttpRequest::PostForm(address, form, limits);
    // Neither lambda captures `this`, so the client may be destroyed while the request runs.
    WaitUtil::Start([request] { return request.IsDone(); },
                    [request, descrambler, onResponsed = std::move(onResponsed)] {
                        MiscExtension::Raise(onResponsed,
                                             ReadReply(request.Reply(), descrambler.get()));
                    });
}

WebRequest::RequestResult WebRequest::ReadReply(const HttpReply& reply,
                                                const AntiCheat::IEncryption* descrambler) {
    RequestResult result{.text = Cleaned(reply.body)};
    if (!reply.IsOk()) {
        const std::string message = Format("ERROR: {0}\n{1}", reply.status, reply.networkError);
        return {result.text, message, true, BreakPoint::NetworkError};
    }
    // Looked for in the text as received, before descrambling.
    if (result.text.find("Fatal error") != std::string::npos) {
        return {result.text, result.text, true, BreakPoint::FaltalError};
    }

    BreakPoint stage = BreakPoint::DecriptionError;
    try {
        if (descrambler) result.text = descrambler->Decrypt(result.text);
        stage = BreakPoint::JsonParseError;
        // A service with nothing to say sends no document.
        if (!result.text.empty()) ReadVerdict(ParseJson(result.text), result);
        return result;
    } catch (const std::exception& failure) {
        // If descrambling threw, the text is still the received one; if parsing threw, it is the
        // descrambled one.
        return {result.text, failure.what(), true, stage};
    }
}

const std::shared_ptr<const AntiCheat::IEncryption>& WebRequest::Scrambler() const {
    if (!encryption) throw Error("A scrambled request needs a scrambler");
    return encryption;
}

}  // namespace Zentha::Common
