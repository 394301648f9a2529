#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/ui/build.h"
#include "framework/ui/widgets/simple_button.h"

/// The few pieces that the demonstration's screens are made of.
namespace Zentha::Demo::Look {

inline constexpr Color Ink = Color::Rgb(0x241a3d);
inline constexpr Color Night = Color::Rgb(0x1f2757);
inline constexpr Color Gold = Color::Rgb(0xffc933);
inline constexpr Color Green = Color::Rgb(0x62d13a);
inline constexpr Color Muted = Color::Rgb(0xb9ccff);
inline constexpr Color Script = Color::Rgb(0x5a3a28);
inline constexpr Color Veil = Color::Rgb(0x120d26, 0.7f);

/// One outlined line.
Label& Caption(Under parent, const RectPlacement& placement, std::string_view text, float size,
               TextAlign align = TextAlign::Centre);

/// Wrapped sentences. What stands between backticks is picked out as a name from the code.
Label& Prose(Under parent, const RectPlacement& placement, std::string_view text, float size = 40,
             TextAlign align = TextAlign::Centre);

/// Prose that asks for its text a few times a second.
Label& Readout(Under parent, const RectPlacement& placement, std::function<std::string()> text);

/// One of `count` equal columns of the parent.
RectPlacement Column(int index, int count);

/// A button that is named after its text. The hue is green, blue, gold, red or grey.
template <std::derived_from<Components::SimpleButton> T = Components::SimpleButton>
T& TextButton(Under parent, const RectPlacement& placement, std::string text,
              std::string_view hue = "blue") {
    T& button = AddControl<T>(parent, text, placement, "kit/button_" + std::string(hue));
    button.mPivotForFX = T::PivotForScale::Center;
    button.mLabel = Caption(button, Place::Fill({22, 10, 22, 22}), text, 42);
    return button;
}

/// A blue window under a title.
Image& Window(Under parent, const RectPlacement& placement, std::string_view title);

/// A hand that taps at the middle of its parent.
SceneObject& Hand(Under parent);

}  // namespace Zentha::Demo::Look
