#include "engine/base/encoding.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include "engine/base/error.h"

inline namespace engine {
namespace {

constexpr std::string_view Base64Alphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

/// What the first byte of a UTF-8 sequence asks of the rest. The second byte's range is what rules
/// out overlong forms, surrogates and values beyond U+10FFFF.
struct Utf8Lead {
    std::size_t length = 0;
    std::uint8_t secondLow = 0x80;
    std::uint8_t secondHigh = 0xBF;
};

Utf8Lead ReadLead(std::uint8_t byte) {
    if (byte < 0x80) return {1};
    if (byte < 0xC2 || byte > 0xF4) return {0};
    switch (byte) {
        case 0xE0: return {3, 0xA0, 0xBF};
        case 0xED: return {3, 0x80, 0x9F};
        case 0xF0: return {4, 0x90, 0xBF};
        case 0xF4: return {4, 0x80, 0x8F};
        default: return {byte < 0xE0 ? 2u : byte < 0xF0 ? 3u : 4u};
    }
}

/// How many bytes at the front belong to the sequence that `lead` opens; at least one.
std::size_t SoundLength(ByteView bytes, Utf8Lead lead) {
    std::size_t length = 1;
    for (; length < lead.length && length < bytes.size(); ++length) {
        const std::uint8_t low = length == 1 ? lead.secondLow : 0x80;
        const std::uint8_t high = length == 1 ? lead.secondHigh : 0xBF;
        if (bytes[length] < low || bytes[length] > high) break;
    }
    return length;
}

}  // namespace

ByteView AsBytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

std::string DecodeUtf8(ByteView bytes) {
    std::string text;
    while (!bytes.empty()) {
        const Utf8Lead lead = ReadLead(bytes.front());
        const ByteView sequence = bytes.first(SoundLength(bytes, lead));
        if (sequence.size() == lead.length) {
            text.append(sequence.begin(), sequence.end());
        } else {
            text += "\uFFFD";
        }
        bytes = bytes.subspan(sequence.size());
    }
    return text;
}

std::string EncodeBase64(ByteView bytes) {
    Bytes text((bytes.size() + 2) / 3 * 4 + 1);
    const int length = EVP_EncodeBlock(text.data(), bytes.data(), static_cast<int>(bytes.size()));
    return {text.begin(), text.begin() + length};
}

Bytes DecodeBase64(std::string_view text) {
    std::string packed(text);
    std::erase_if(packed, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });

    // OpenSSL takes padding anywhere and decodes it as zeros, so its place is checked here.
    const std::size_t digits = packed.find_last_not_of('=') + 1;
    const std::size_t padding = packed.size() - digits;
    if (packed.size() % 4 != 0 || padding > 2 ||
        packed.find_first_not_of(Base64Alphabet) < digits) {
        throw Error("The text is not valid Base64");
    }
    Bytes bytes(packed.size() / 4 * 3);
    EVP_DecodeBlock(bytes.data(), AsBytes(packed).data(), static_cast<int>(packed.size()));
    bytes.resize(bytes.size() - padding);
    return bytes;
}

std::array<std::uint8_t, 16> HmacMd5(ByteView key, ByteView message) {
    // OpenSSL reads a null key as "none given", which an empty one is not.
    if (key.empty()) key = AsBytes("");
    std::array<std::uint8_t, 16> digest{};
    if (!HMAC(EVP_md5(), key.data(), static_cast<int>(key.size()), message.data(), message.size(),
              digest.data(), nullptr)) {
        throw Error("HMAC-MD5 is not available on this system");
    }
    return digest;
}

}  // namespace engine
