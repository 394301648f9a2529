/*
 * Reads and moves rectangles by adding their local area to their anchored position, so corners,
 * centre and box share one space.
 */
#include "framework/core/extensions/transform_extension.h"

#include "engine/ui/rectangle.h"

namespace Zentha::Common::TransformExtension {

void SetX(Rectangle& rect, float x) { rect.SetAnchoredPosition({x, rect.AnchoredPosition().y}); }

Vec2 TopRight(const Rectangle& rect) { return rect.AnchoredPosition() + rect.LocalArea().max; }
Vec2 BotLeft(const Rectangle& rect) { return rect.AnchoredPosition() + rect.LocalArea().min; }
Vec2 Center(const Rectangle& rect) { return rect.AnchoredPosition() + rect.LocalArea().Centre(); }

Box Bounds(const Rectangle& rect) { return {{BotLeft(rect), 0}, {TopRight(rect), 0}}; }

Vec2 CovertAnchoredPosFromChildToParent(const Rectangle& item, const Rectangle& content) {
    // The halves cancel, leaving size times (pivot - anchor) minus the item's position: with both
    // at 1, an item at -300 gives 300.
    return -item.AnchoredPosition() + content.Size() * (content.Pivot() - 0.5f) -
           content.Size() * (item.AnchorMax() - 0.5f);
}

}  // namespace Zentha::Common::TransformExtension
