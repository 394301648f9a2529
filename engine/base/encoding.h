#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

inline namespace engine {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

/// The bytes of a text, without a copy.
ByteView AsBytes(std::string_view text);

/// Reads bytes as UTF-8, with the replacement character for each invalid sequence.
std::string DecodeUtf8(ByteView bytes);

/// Standard Base64 (RFC 4648), padded and without line breaks.
std::string EncodeBase64(ByteView bytes);

/// The inverse of EncodeBase64. White space is skipped; any other flaw throws Error.
Bytes DecodeBase64(std::string_view text);

/// The keyed hash of RFC 2104 over MD5.
std::array<std::uint8_t, 16> HmacMd5(ByteView key, ByteView message);

}  // namespace engine
