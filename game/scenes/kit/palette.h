#pragma once

#include "engine/base/color.h"

/// The colours of the interface. The pictures in assets/pictures are drawn in the same ones.
namespace Palette {

inline constexpr Color Ink = Color::Rgb(0x241a3d);
inline constexpr Color Night = Color::Rgb(0x1f2757);
inline constexpr Color Player = Color::Rgb(0x38a9ff);
inline constexpr Color Computer = Color::Rgb(0xf0484a);
inline constexpr Color Green = Color::Rgb(0x62d13a);
inline constexpr Color Gold = Color::Rgb(0xffc933);
inline constexpr Color Ember = Color::Rgb(0xff7d26);
inline constexpr Color Gem = Color::Rgb(0xf05cd8);
inline constexpr Color Parchment = Color::Rgb(0xfff1d0);

/// Text on parchment, and lesser text on a blue panel.
inline constexpr Color Script = Color::Rgb(0x5a3a28);
inline constexpr Color Muted = Color::Rgb(0xb9ccff);

/// What a dialog lays over the screen behind it.
inline constexpr Color Veil = Color::Rgb(0x120d26, 0.78f);

}  // namespace Palette
