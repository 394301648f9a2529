/*
 * Fits a rectangle to the screen's safe area, either by anchors or by offsets from its anchors.
 */
#include "framework/ui/fitting/screen_safe_area.h"

#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/host/screen.h"

namespace Zentha::Components {

void ScreenSafeArea::CheckSafeArea2() {
    const Area safe = Screen::SafeArea();
    const Vec2 pixels = canvas->PixelArea().Size();
    // Anchors are shares of the canvas: at 1000 by 2000 pixels, a safe area from (0, 100) to
    // (1000, 1900) gives (0, 0.05) and (1, 0.95).
    root->SetAnchors(fixedBottom ? Vec2(0) : safe.min / pixels,
                     fixedTop ? Vec2(1) : safe.max / pixels);
}

void ScreenSafeArea::CheckSafeArea() {
    const Area safe = Screen::SafeArea();
    const Vec2 screen = Screen::Size();
    const Vec2 top = (screen - safe.max) / 2.0f;
    const Vec2 bottom = Vec2(0) - safe.min / 2.0f;
    Log::Info(Format("Screen size: (width:{0}, height:{1})", screen.x, screen.y) +
              Format("\nSafe area: (x:{0:F2}, y:{1:F2}, width:{2:F2}, height:{3:F2})", safe.min.x,
                     safe.min.y, safe.Size().x, safe.Size().y) +
              Format("\nOffset Top: (width:{0}, height:{1})", top.x, top.y) +
              Format("\nOffset Bottom: (width:{0}, height:{1})", bottom.x, bottom.y));
    // Both values were halved above: with 100 unsafe pixels below, bottom.y is -50 and the lower
    // edge moves up by 50.
    root->SetOffsets({0, fixedBottom ? 0 : -bottom.y}, {0, fixedTop ? 0 : -top.y});
}

}  // namespace Zentha::Components
