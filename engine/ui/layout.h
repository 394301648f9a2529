#pragma once

#include <vector>

#include "engine/base/transient.h"
#include "engine/ui/widget.h"

inline namespace engine {

/// Places the active children of its object, late in every frame. They keep their pivots.
class ChildLayout : public Widget {
public:
    Margins padding;
    Vec2 align = Anchor::Top;  ///< Where the children sit as a whole when there is room to spare.

    /// Grows or shrinks its own rectangle round the children, as the content of a scroll view does.
    bool fitWidth = false;
    bool fitHeight = false;

    /// For when the places are needed before the frame ends.
    void Arrange();

protected:
    using Items = std::vector<Rectangle*>;

    virtual Vec2 Measure(const Items& items) const = 0;
    virtual void Distribute(const Items& items, const Area& block) const = 0;

    /// Puts a child on an area of this object's own space.
    void Put(Rectangle& item, Vec2 topLeft, Vec2 size) const;

private:
    void OnStart() override { Arrange(); }
    void OnLateFrame() override { Arrange(); }

    Transient<Items> activeChildren;
};

/// Cells of one size, left to right and then downwards.
class GridLayout final : public ChildLayout {
public:
    Vec2 cellSize{100};
    Vec2 spacing{0};
    int columns = 0;  ///< 0 for as many as fit the width.

private:
    Vec2 Measure(const Items& items) const override;
    void Distribute(const Items& items, const Area& block) const override;
    int ColumnsFor(const Items& items) const;
};

/// A row from the left or a column from the top, of children that keep their own sizes.
class LineLayout final : public ChildLayout {
public:
    LineLayout() { align = Anchor::Centre; }

    bool vertical = false;
    float spacing = 0;

private:
    Vec2 Measure(const Items& items) const override;
    void Distribute(const Items& items, const Area& block) const override;
};

}  // namespace engine
