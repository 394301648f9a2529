#pragma once

#include <string>

#include "engine/ui/build.h"

/// What the tray's panels have in common: a heading, and under it a row four cards wide.
namespace Panel {

inline constexpr Vec2 CardSize{186, 250};

/// The middles of the heading and of the row, from the bottom of the screen.
inline constexpr float TitleY = 332;
inline constexpr float RowY = 147;

/// The part of the tray to the left of the stance button.
Rectangle& Root(Under tray, std::string name);

/// The place of `count` cards side by side in the row.
RectPlacement Cards(int first, int count = 1);

struct Heading {
    Image& portrait;
    Label& name;
    Image& health;
};

Heading AddHeading(Under panel);

/// A shade that runs out clockwise as its fill falls. It starts empty.
Image& Shutter(Under parent, const RectPlacement& placement);

}  // namespace Panel
