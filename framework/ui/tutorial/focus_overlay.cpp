/*
 * Builds the rectangles that the mask later sizes and moves, and wires them to a new mask
 * component on their container.
 */
#include "framework/ui/tutorial/focus_overlay.h"

#include <string>
#include <utility>

namespace Zentha::Components {

HoledLayerMask& AddFocusOverlay(Under parent, Color dim) {
    Rectangle& container = AddRectangle(parent, "Focus", Place::Fill());
    // Off before the mask is added, since its `OnEnable` sets pivots on borders that are assigned
    // only further down.
    container.Object().SetActive(false);
    const auto part = [&container](std::string name, Vec2 anchor, Color color) -> Rectangle& {
        const RectPlacement place = Place::Against(anchor, {0, 0}, Vec2(0));
        return AddImage(container, std::move(name), place, {}, color).Rect();
    };

    auto& focus = container.Object().Add<HoledLayerMask>();
    focus.rectContainer = container;
    focus.rectBorderLeft = part("Left", Anchor::Left, dim);
    focus.rectBorderRight = part("Right", Anchor::Right, dim);
    focus.rectBorderTop = part("Top", Anchor::Top, dim);
    focus.rectBorderBot = part("Bottom", Anchor::Bottom, dim);
    // Clear, yet still an image, because the mask uses it to catch presses and to carry a shape.
    focus.rectHole = part("Hole", Anchor::Centre, Colors::Clear);
    return focus;
}

}  // namespace Zentha::Components
