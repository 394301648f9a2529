/*
 * Converts between bytes and address-safe Base64 by way of the ordinary form, and builds dotted
 * tokens from the result.
 */
#include "framework/core/web/base64_url.h"

#include <algorithm>

#include "engine/base/error.h"
#include "engine/base/text.h"

namespace Zentha::Common {

std::string Base64Url::Encode(ByteView input) {
    // The bytes FB FF give "+/8=", which ends up as "-_8".
    std::string text = EncodeBase64(input);
    std::erase(text, '=');
    std::ranges::replace(text, '+', '-');
    std::ranges::replace(text, '/', '_');
    return text;
}

Bytes Base64Url::Decode(std::string_view input) {
    // A single character left over holds 6 bits, too few for a byte; two left over need "==" and
    // three need "=".
    if (input.size() % 4 == 1) throw Error("Illegal base64url string!");
    std::string text(input);
    std::ranges::replace(text, '-', '+');
    std::ranges::replace(text, '_', '/');
    while (text.size() % 4 != 0) text += '=';
    return DecodeBase64(text);
}

std::string Compact::Serialize(std::span<const Bytes> parts) {
    std::vector<std::string> pieces;
    for (const Bytes& part : parts) pieces.push_back(Base64Url::Encode(part));
    // The full stop is not in the Base64 alphabet, so it cannot occur inside a part.
    return Join(pieces, ".");
}

std::vector<Bytes> Compact::Parse(std::string_view token) {
    std::vector<Bytes> parts;
    for (const std::string& piece : Split(token, ".")) parts.push_back(Base64Url::Decode(piece));
    return parts;
}

}  // namespace Zentha::Common
