#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/encoding.h"

/// Base64 that is safe in an address: "-" and "_" for "+" and "/", and no padding.
namespace Zentha::Common::Base64Url {

std::string Encode(ByteView input);

/// Throws Error for a text that is not such Base64.
Bytes Decode(std::string_view input);

}  // namespace Zentha::Common::Base64Url

/// A token of Base64Url parts joined by full stops.
namespace Zentha::Common::Compact {

std::string Serialize(std::span<const Bytes> parts);

/// Keeps empty parts. Throws Error if any part does not decode.
std::vector<Bytes> Parse(std::string_view token);

}  // namespace Zentha::Common::Compact
