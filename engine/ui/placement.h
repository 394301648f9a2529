#pragma once

#include "engine/base/math.h"

inline namespace engine {

/// Points of a rectangle as shares of its size, for anchors and pivots.
namespace Anchor {
inline constexpr Vec2 TopLeft{0, 1};
inline constexpr Vec2 Top{0.5f, 1};
inline constexpr Vec2 TopRight{1, 1};
inline constexpr Vec2 Left{0, 0.5f};
inline constexpr Vec2 Centre{0.5f, 0.5f};
inline constexpr Vec2 Right{1, 0.5f};
inline constexpr Vec2 BottomLeft{0, 0};
inline constexpr Vec2 Bottom{0.5f, 0};
inline constexpr Vec2 BottomRight{1, 0};
}  // namespace Anchor

/// Distances inwards from the four edges.
struct Margins {
    float left = 0, top = 0, right = 0, bottom = 0;

    static constexpr Margins All(float margin) { return {margin, margin, margin, margin}; }
    Area Inside(const Area& area) const {
        return {area.min + Vec2(left, bottom), area.max - Vec2(right, top)};
    }
};

/// What two areas share. It has no size when they lie apart.
inline Area Overlap(const Area& a, const Area& b) {
    const Vec2 min = glm::max(a.min, b.min);
    return {min, glm::max(min, glm::min(a.max, b.max))};
}

inline bool IsEmpty(const Area& area) {
    return area.max.x <= area.min.x || area.max.y <= area.min.y;
}

/// Where a rectangle lies in its parent. Make one with the functions of `Place`.
struct RectPlacement {
    Vec2 anchorMin = Anchor::Centre;
    Vec2 anchorMax = Anchor::Centre;
    Vec2 pivot = Anchor::Centre;
    Vec2 position{0};     ///< Of the pivot, from the same point between the anchors.
    Vec2 sizeDelta{100};  ///< The size, less the distance between the anchors.

    /// The same rectangle, turning and scaling about another point.
    RectPlacement WithPivot(Vec2 newPivot) const {
        return {anchorMin, anchorMax, newPivot, position + (newPivot - pivot) * sizeDelta,
                sizeDelta};
    }
};

/// One-line placements. x points right and y up, whichever corner they start from.
namespace Place {

/// The rectangle's centre lies at `offset` from a point of the parent.
inline RectPlacement At(Vec2 anchor, Vec2 offset, Vec2 size) {
    return {anchor, anchor, Anchor::Centre, offset, size};
}

inline RectPlacement Centred(Vec2 size, Vec2 offset = Vec2(0)) {
    return At(Anchor::Centre, offset, size);
}

/// The rectangle's own corner or edge lies at `offset` from the same one of the parent, and is its
/// pivot: `Against(Anchor::TopRight, {-20, -20}, {130, 130})` leaves a gap of 20.
inline RectPlacement Against(Vec2 anchor, Vec2 offset, Vec2 size) {
    return {anchor, anchor, anchor, offset, size};
}

/// Stretches between two points of the parent, given as shares of its size.
inline RectPlacement Between(Vec2 anchorMin, Vec2 anchorMax, Margins margins = {}) {
    const Area offsets = margins.Inside({});
    return {anchorMin, anchorMax, Anchor::Centre, offsets.Centre(), offsets.Size()};
}

inline RectPlacement Fill(Margins margins = {}) { return Between({0, 0}, {1, 1}, margins); }
inline RectPlacement Fill(float margin) { return Fill(Margins::All(margin)); }

/// A band of the parent's width, `gap` away from its top or bottom.
inline RectPlacement TopBand(float height, float gap = 0, float sideMargin = 0) {
    return {{0, 1}, {1, 1}, Anchor::Top, {0, -gap}, {-2 * sideMargin, height}};
}
inline RectPlacement BottomBand(float height, float gap = 0, float sideMargin = 0) {
    return {{0, 0}, {1, 0}, Anchor::Bottom, {0, gap}, {-2 * sideMargin, height}};
}

}  // namespace Place

}  // namespace engine
