/*
 * Declares conversions between colours, hexadecimal text and packed integers, and defines its
 * named colours as compile-time constants. Text can carry alpha when it is read but not when it is
 * written, so a colour that must keep its transparency has to go through the integer form. The
 * alias at the end makes the same names reachable from a second namespace, without copying
 * anything.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/base/color.h"

/// Colour conversions, none of which clamps, and a table of named colours.
namespace Zentha::Common::ColorHelper {

/// Reads RRGGBB or RRGGBBAA, ignoring any "0x" and "#". Throws Error for anything shorter, and for
/// digits that are not hexadecimal.
Color HexToColor(std::string_view hex);

/// RRGGBB in capitals.
std::string ToHex(Color color);

/// 0xRRGGBBAA. A channel outside 0 to 1 spills into its neighbours.
std::int32_t ColorToInt(Color color);
// Takes back what `ColorToInt` packs, with red in the top byte and alpha in the lowest. Each
// channel comes back as a multiple of 1/255: 0.5 is packed as 128 and returns as about 0.502, so
// compare the results with a tolerance.
Color IntToColor(std::int32_t value);

// The constants are written as 0xRRGGBB: here red is 125, green 249 and blue 255. Being inline,
// each is one object shared by all the sources that include the header.
inline constexpr Color ElectricBlue = Color::Rgb(0x7DF9FF);
inline constexpr Color ElectricGreen = Color::Rgb(0x00FF00);
inline constexpr Color ElectricIndigo = Color::Rgb(0x6F00FF);
inline constexpr Color ElectricLime = Color::Rgb(0xCCFF00);
inline constexpr Color ElectricPurple = Color::Rgb(0xBF00FF);
inline constexpr Color ElectricViolet = Color::Rgb(0x8F00FF);
inline constexpr Color CGBlue = Color::Rgb(0x007AA5);
inline constexpr Color CGRed = Color::Rgb(0xE03C31);
// 102, 102 and 153 out of 255, which is 0.4, 0.4 and 0.6.
inline constexpr Color DarkBlueGray = Color::Rgb(0x666699);
inline constexpr Color DarkBrown = Color::Rgb(0x654321);
inline constexpr Color DarkByzantium = Color::Rgb(0x5D3954);
inline constexpr Color DarkCornflowerBlue = Color::Rgb(0x26428B);
inline constexpr Color DarkCyan = Color::Rgb(0x008B8B);
inline constexpr Color DarkElectricBlue = Color::Rgb(0x536878);
inline constexpr Color DarkGoldenrod = Color::Rgb(0xB8860B);
// Not interchangeable with `DarkGreenX11`: the green channel is 50 here and 100 there.
inline constexpr Color DarkGreen = Color::Rgb(0x013220);
inline constexpr Color DarkGreenX11 = Color::Rgb(0x006400);
inline constexpr Color DarkJungleGreen = Color::Rgb(0x1A2421);
inline constexpr Color DarkKhaki = Color::Rgb(0xBDB76B);
inline constexpr Color DarkLava = Color::Rgb(0x483C32);
inline constexpr Color DarkLiver = Color::Rgb(0x534B4F);
inline constexpr Color DarkLiverHorses = Color::Rgb(0x543D37);
inline constexpr Color DarkMagenta = Color::Rgb(0x8B008B);
inline constexpr Color DarkMossGreen = Color::Rgb(0x4A5D23);
inline constexpr Color DarkOliveGreen = Color::Rgb(0x556B2F);
inline constexpr Color DarkOrange = Color::Rgb(0xFF8C00);
inline constexpr Color DarkOrchid = Color::Rgb(0x9932CC);
inline constexpr Color DarkPastelGreen = Color::Rgb(0x03C03C);
inline constexpr Color DarkPurple = Color::Rgb(0x301934);
// Shares its level of 139, about 0.545, with the lit channels of `DarkCyan` and `DarkMagenta`.
inline constexpr Color DarkRed = Color::Rgb(0x8B0000);
inline constexpr Color DarkSalmon = Color::Rgb(0xE9967A);
inline constexpr Color DarkSeaGreen = Color::Rgb(0x8FBC8F);
inline constexpr Color DarkSienna = Color::Rgb(0x3C1414);
inline constexpr Color DarkSkyBlue = Color::Rgb(0x8CBED6);
inline constexpr Color DarkSlateBlue = Color::Rgb(0x483D8B);
inline constexpr Color DarkSlateGray = Color::Rgb(0x2F4F4F);
inline constexpr Color DarkSpringGreen = Color::Rgb(0x177245);

}  // namespace Zentha::Common::ColorHelper

namespace Utilities::Common {
namespace ColorHelper = Zentha::Common::ColorHelper;
}
