/*
 * Places active children in two passes. Arrange gathers those that have a rectangle, has the
 * subclass measure the block they need, fits its own rectangle to that if asked, aligns the block
 * inside the padding and lets Distribute put each item. Both passes must count columns and spacing
 * alike, or the items miss the block.
 */
#include "engine/ui/layout.h"

inline namespace engine {

void ChildLayout::Arrange() {
    Items& items = *activeChildren;
    items.clear();
    for (SceneObject* child : Object().Children()) {
        auto* item = child->IsActive() ? child->Find<Rectangle>() : nullptr;
        if (item) items.push_back(item);
    }

    const Vec2 size = items.empty() ? Vec2(0) : Measure(items);
    // The fit comes before the room is read, so the block is aligned in the new size. Without
    // children only the padding is left.
    if (fitWidth) Rect().SetWidth(size.x + padding.left + padding.right);
    if (fitHeight) Rect().SetHeight(size.y + padding.top + padding.bottom);
    if (items.empty()) return;

    const Area room = padding.Inside(Rect().LocalArea());
    // Spare room is shared out by align: a block 200 wide in a room of 300 starts 50 in at 0.5.
    const Vec2 corner = room.min + (room.Size() - size) * align;
    Distribute(items, {corner, corner + size});
}

void ChildLayout::Put(Rectangle& item, Vec2 topLeft, Vec2 size) const {
    const Area own = Rect().LocalArea();
    const Vec2 offset = topLeft - Vec2(own.min.x, own.max.y);
    item.SetPlacement(Place::Against(Anchor::TopLeft, offset, size).WithPivot(item.Pivot()));
}

Vec2 GridLayout::Measure(const Items& items) const {
    const int across = ColumnsFor(items);
    // Rounds up, so 7 items in 3 columns make 3 rows.
    const int down = (static_cast<int>(items.size()) + across - 1) / across;
    return Vec2(across, down) * (cellSize + spacing) - spacing;
}

void GridLayout::Distribute(const Items& items, const Area& block) const {
    const int across = ColumnsFor(items);
    for (int index = 0; Rectangle * item : items) {
        const Vec2 cell(index % across, -(index / across));
        Put(*item, Vec2(block.min.x, block.max.y) + cell * (cellSize + spacing), cellSize);
        ++index;
    }
}

int GridLayout::ColumnsFor(const Items& items) const {
    const float width = padding.Inside(Rect().LocalArea()).Size().x;
    // There is one gap fewer than cells, so a spacing is added to the width: 320 with cells of 100
    // and gaps of 10 gives 3. The 0.01 keeps a rounding error from costing a column.
    const float fitting = (width + spacing.x + 0.01f) / std::max(cellSize.x + spacing.x, 1.0f);
    const int wanted = columns > 0 ? columns : static_cast<int>(fitting);
    // The clamp needs at least one item, which Arrange ensures by not measuring or distributing an
    // empty list.
    return std::clamp(wanted, 1, static_cast<int>(items.size()));
}

Vec2 LineLayout::Measure(const Items& items) const {
    const int along = vertical ? 1 : 0;
    Vec2 size(0);
    // Starts one gap short, as each item adds one: 50 and 30 with gaps of 10 come to 90.
    size[along] = -spacing;
    for (const Rectangle* item : items) {
        size[along] += item->Size()[along] + spacing;
        size[1 - along] = std::max(size[1 - along], item->Size()[1 - along]);
    }
    return size;
}

void LineLayout::Distribute(const Items& items, const Area& block) const {
    Vec2 pen(block.min.x, block.max.y);
    for (Rectangle* item : items) {
        const Vec2 size = item->Size();
        const Vec2 spare = block.Size() - size;
        if (vertical) {
            Put(*item, pen + Vec2(spare.x * align.x, 0), size);
            pen.y -= size.y + spacing;
        } else {
            // The pen runs along the top while align counts from the bottom, hence 1 - align.y.
            Put(*item, pen - Vec2(0, spare.y * (1 - align.y)), size);
            pen.x += size.x + spacing;
        }
    }
}

}  // namespace engine
