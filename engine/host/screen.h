#pragma once

#include "engine/base/math.h"

inline namespace engine {

/// The drawing surface, in pixels from its bottom left.
namespace Screen {

Vec2 Size();

/// The part that no notch or system bar covers.
Area SafeArea();

/// The whole display, of which a window is a part.
Vec2 DisplaySize();

/// For hosts. A new size makes all of the screen safe again.
void SetSize(Vec2 size);
void SetSafeArea(Area area);
void SetDisplaySize(Vec2 size);

}  // namespace Screen

}  // namespace engine
