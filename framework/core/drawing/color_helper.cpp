/*
 * Converts colours between channels of 0 to 1 and bytes of 0 to 255, as hexadecimal text or packed
 * into an integer. Reading text goes pair by pair through `ReadChannel`; both ways of writing go
 * through `Scaled`, which rounds to the nearest whole number.
 */
#include "framework/core/drawing/color_helper.h"

#include <charconv>
#include <cmath>

#include "engine/base/error.h"
#include "engine/base/text.h"

namespace Zentha::Common::ColorHelper {
namespace {

float ReadChannel(std::string_view pair) {
    const std::string_view digits = Trim(pair);
    const char* const end = digits.data() + digits.size();
    std::uint8_t byte = 0;
    const auto [stop, problem] = std::from_chars(digits.data(), end, byte, 16);
    // The end check catches a half-read pair: "1G" stops after the 1 and throws. "80" reads as 128
    // and gives about 0.502.
    if (problem != std::errc() || stop != end) throw Error("\"{}\" is not hexadecimal", pair);
    return static_cast<float>(byte) / 255;
}

std::uint32_t Scaled(float channel) {
    return static_cast<std::uint32_t>(std::lrint(channel * 255));
}

}  // namespace

Color HexToColor(std::string_view hex) {
    const std::string digits = ReplaceAll(ReplaceAll(hex, "0x", ""), "#", "");
    if (digits.size() < 6) throw Error("\"{}\" is too short for a colour", hex);
    const auto channel = [&digits](std::size_t at) { return ReadChannel(digits.substr(at, 2)); };
    // Alpha is read only from exactly eight digits. With any other length the digits after the
    // sixth are ignored and the colour is opaque.
    return {channel(0), channel(2), channel(4), digits.size() == 8 ? channel(6) : 1};
}

std::string ToHex(Color color) {
    // Two digits are a minimum: a channel of 2 scales to 510 and prints as "1FE", which makes the
    // text longer.
    return fmt::format("{:02X}{:02X}{:02X}", Scaled(color.r), Scaled(color.g), Scaled(color.b));
}

std::int32_t ColorToInt(Color color) {
    // The shifts are done unsigned. A red of 128 or more sets the top bit, so the result is
    // negative: opaque white gives -1.
    return static_cast<std::int32_t>(Scaled(color.r) << 24 | Scaled(color.g) << 16 |
                                     Scaled(color.b) << 8 | Scaled(color.a));
}

Color IntToColor(std::int32_t value) {
    // The mask drops the copies of the sign bit that shifting a negative value brings in.
    const auto byte = [value](int shift) { return static_cast<float>(value >> shift & 255); };
    return Color{byte(24), byte(16), byte(8), byte(0)} * (1.0f / 255);
}

}  // namespace Zentha::Common::ColorHelper
