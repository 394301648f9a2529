/*
 * Converts colours to and from hexadecimal text, with channels as fractions of 1.
 */
#include "engine/base/color.h"

#include <array>
#include <charconv>
#include <cmath>

#include <fmt/format.h>

inline namespace engine {

std::optional<Color> Color::FromHex(std::string_view text) {
    if (text.starts_with('#')) text.remove_prefix(1);
    // Texts of 5 or 7 digits match neither width and are refused below.
    const std::size_t width = text.size() > 4 ? 2 : 1;
    if (text.size() != 3 * width && text.size() != 4 * width) return std::nullopt;

    std::array<float, 4> channels{1, 1, 1, 1};
    for (std::size_t i = 0; i * width < text.size(); ++i) {
        const char* digits = &text[i * width];
        unsigned value = 0;
        if (std::from_chars(digits, digits + width, value, 16).ptr != digits + width) {
            return std::nullopt;
        }
        // "F80" gives 1, 8/15 and 0, the same as "FF8800"; alpha stays 1 when absent.
        channels[i] = static_cast<float>(value) / (width == 1 ? 15.0f : 255.0f);
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

std::string Color::ToHex() const {
    const auto byte = [](float v) {
        // Out-of-range values are clamped, and NaN becomes 0; 0.5 gives 127.5, rounded to 128, or
        // "80".
        return std::lround(std::fmin(std::fmax(v, 0.0f), 1.0f) * 255);
    };
    return fmt::format("{:02X}{:02X}{:02X}{:02X}", byte(r), byte(g), byte(b), byte(a));
}

}  // namespace engine
