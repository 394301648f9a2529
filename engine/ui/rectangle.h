#pragma once

#include <optional>

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/ui/placement.h"

inline namespace engine {

class Camera;

/// Gives an object a size and ties it to the rectangle of its parent. The object's position is the
/// pivot, so moving the object moves the rectangle and the other way round. Every change shows at
/// once, in all rectangles below too.
///
/// A copy, or an object re-parented keeping its local placement, keeps its anchored position.
class Rectangle final : public Component {
public:
    /// The object's rectangle. One of 100 by 100 is added if it has none.
    static Rectangle& Of(SceneObject& object);

    RectPlacement GetPlacement() const;
    void SetPlacement(const RectPlacement& value);

    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);

    Vec2 SizeDelta() const { return placement.sizeDelta; }
    void SetSizeDelta(Vec2 sizeDelta);

    /// These keep the anchored position and the size delta, so they move the rectangle.
    Vec2 AnchorMin() const { return placement.anchorMin; }
    Vec2 AnchorMax() const { return placement.anchorMax; }
    Vec2 Pivot() const { return placement.pivot; }
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 pivot);

    /// The bottom left corner from the lower anchor, and the top right one from the upper anchor.
    Vec2 OffsetMin() const { return AnchoredPosition() - SizeDelta() * Pivot(); }
    Vec2 OffsetMax() const { return OffsetMin() + SizeDelta(); }
    void SetOffsets(Vec2 min, Vec2 max);

    /// Unscaled, whatever the anchors.
    Vec2 Size() const { return size; }
    float Width() const { return size.x; }
    float Height() const { return size.y; }
    void SetSize(Vec2 value) { SetSizeDelta(value - AnchorSpan()); }
    void SetWidth(float width) { SetSizeDelta({width - AnchorSpan().x, SizeDelta().y}); }
    void SetHeight(float height) { SetSizeDelta({SizeDelta().x, height - AnchorSpan().y}); }

    /// In the object's own space, whose origin is the pivot.
    Area LocalArea() const { return {-size * Pivot(), size * (1.0f - Pivot())}; }
    Vec3 WorldCentre() const { return Object().ToWorld({LocalArea().Centre(), 0}); }

    /// The pixels that the rectangle spans, seen through its canvas's camera if that has one.
    Area ScreenArea() const;

    /// The same for any area of its own space. Without a camera, world positions are pixels.
    Area ToScreen(const Area& local, const Camera* camera) const;

    /// Where a screen point meets the rectangle's plane; none if it looks past the plane.
    std::optional<Vec3> WorldPointAt(Vec2 screenPoint, const Camera* camera = nullptr) const;
    std::optional<Vec2> LocalPointAt(Vec2 screenPoint, const Camera* camera = nullptr) const;
    bool Contains(Vec2 screenPoint, const Camera* camera = nullptr) const;

private:
    void OnParentChanged(bool keptWorld) override;

    Vec2 AnchorSpan() const { return parentArea.Size() * (AnchorMax() - AnchorMin()); }
    Vec2 AnchorPoint() const;
    Area FindParentArea() const;
    void Apply(const RectPlacement& value, const Area& newParentArea);

    RectPlacement placement;
    Area parentArea;
    Vec2 size = placement.sizeDelta;
    // The object's position for `placement`; it differs once the object is moved.
    Vec2 placedAt{0};
};

}  // namespace engine
