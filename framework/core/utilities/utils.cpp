/*
 * Builds asset addresses, copies templates, reads token payloads and asks for the size of web
 * files. The functions share no state. Failure is told in different ways: a missing template gives
 * null, a bad token throws, and an unknown size returns false.
 */
#include "framework/core/utilities/utils.h"

#include <utility>

#include "engine/base/log.h"
#include "engine/base/type_name.h"
#include "engine/scene/templates.h"
#include "engine/services/http_request.h"
#include "engine/storage/resources.h"
#include "framework/core/web/base64_url.h"

namespace Utils {

std::string GetPackagedAssetsPath() {
    return "jar:file://" + Resources::Root().parent_path().string() + "!/assets/";
}

SceneObject* CreateFromTemplate(std::string_view path, SceneObject* parent,
                                const std::type_info& wanted) {
    if (const SceneObject* source = Templates::Find(path)) return &Copy(*source, parent);
    Log::Error(fmt::format("Failed to instantiate {} from \"{}\"", FullTypeName(wanted), path));
    return nullptr;
}

std::string GetTokenPayLoad(std::string_view token) {
    const std::vector<Bytes> parts = Zentha::Common::Compact::Parse(token);
    // A signed compact token has three parts, header, payload and signature, while an encrypted
    // one has five.
    if (parts.size() > 3) throw Error("Getting payload for encrypted tokens is not supported.");
    if (parts.size() < 2) throw Error("The token has no payload.");
    return DecodeUtf8(parts[1]);
}

bool GetWebFileSize(const std::string& url, int& size) {
    const HttpReply reply = HttpRequest::Head(url).Wait();
    // Takes any status from 200 to 299. A length too large for int, such as 3000000000, counts as
    // unknown instead of being cut short.
    const bool known = reply.networkError.empty() && reply.status / 100 == 2 &&
                       reply.contentLength && std::in_range<int>(*reply.contentLength);
    size = known ? static_cast<int>(*reply.contentLength) : 0;
    return known;
}

}  // namespace Utils
