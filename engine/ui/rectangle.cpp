/*
 * Keeps the size and position of a rectangle's object in step with its anchors and its parent's
 * area. The setters build a whole placement and pass it to Apply, which stores it, resizes, moves
 * the object and hands a changed area down to the child rectangles. The cached parent area and
 * last placed position let a direct move of the object be read back as a new anchored position.
 */
#include "engine/ui/rectangle.h"

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"

inline namespace engine {

Rectangle& Rectangle::Of(SceneObject& object) {
    if (auto* existing = object.Find<Rectangle>()) return *existing;
    auto& added = object.Add<Rectangle>();
    // Reads the parent's area and turns the object's present position into an anchored one, so
    // that gaining a rectangle does not move the object.
    added.OnParentChanged(true);
    return added;
}

RectPlacement Rectangle::GetPlacement() const {
    RectPlacement current = placement;
    current.position = AnchoredPosition();
    return current;
}

void Rectangle::SetPlacement(const RectPlacement& value) { Apply(value, FindParentArea()); }

Vec2 Rectangle::AnchoredPosition() const {
    const Vec2 position = Object().LocalPosition();
    // An untouched object gives back the stored value, free of rounding; a moved one is measured
    // from its anchor point.
    return position == placedAt ? placement.position : position - AnchorPoint();
}

void Rectangle::SetAnchoredPosition(Vec2 position) {
    SetPlacement({AnchorMin(), AnchorMax(), Pivot(), position, SizeDelta()});
}

void Rectangle::SetSizeDelta(Vec2 sizeDelta) {
    SetPlacement({AnchorMin(), AnchorMax(), Pivot(), AnchoredPosition(), sizeDelta});
}

void Rectangle::SetAnchors(Vec2 min, Vec2 max) {
    SetPlacement({min, max, Pivot(), AnchoredPosition(), SizeDelta()});
}

void Rectangle::SetPivot(Vec2 pivot) {
    SetPlacement({AnchorMin(), AnchorMax(), pivot, AnchoredPosition(), SizeDelta()});
}

void Rectangle::SetOffsets(Vec2 min, Vec2 max) {
    // The pivot divides the span between the corners: offsets 10 and 110 with pivot 0.5 give
    // position 60 and size delta 100.
    SetPlacement({AnchorMin(), AnchorMax(), Pivot(), min + (max - min) * Pivot(), max - min});
}

Area Rectangle::ScreenArea() const {
    const auto* canvas = Object().FindAbove<Canvas>();
    return ToScreen(LocalArea(), canvas ? canvas->ViewCamera() : nullptr);
}

Area Rectangle::ToScreen(const Area& local, const Camera* camera) const {
    Area pixels{Vec2(INFINITY), Vec2(-INFINITY)};
    for (const float x : {local.min.x, local.max.x}) {
        for (const float y : {local.min.y, local.max.y}) {
            const Vec3 world = Object().ToWorld({x, y, 0});
            const Vec2 corner = camera ? camera->ToScreen(world) : world;
            pixels = {glm::min(pixels.min, corner), glm::max(pixels.max, corner)};
        }
    }
    return pixels;
}

std::optional<Vec3> Rectangle::WorldPointAt(Vec2 screenPoint, const Camera* camera) const {
    const Ray ray = camera ? camera->RayThrough(screenPoint) : Ray{.origin = {screenPoint, 0}};
    const Vec3 normal = Object().Forward();
    const float approach = glm::dot(ray.direction, normal);
    // A ray nearly parallel to the plane has no usable meeting point, and the division below would
    // blow up.
    if (std::abs(approach) < 1e-6f) return std::nullopt;
    const float distance = glm::dot(Position() - ray.origin, normal) / approach;
    // Behind a camera nothing is seen; without one the ray only projects the pixel, so either
    // direction counts.
    if (camera && distance < 0) return std::nullopt;
    return ray.PointAt(distance);
}

std::optional<Vec2> Rectangle::LocalPointAt(Vec2 screenPoint, const Camera* camera) const {
    const Vec3 scale = Object().WorldScale();
    if (scale.x == 0 || scale.y == 0) return std::nullopt;
    const auto world = WorldPointAt(screenPoint, camera);
    if (!world) return std::nullopt;
    return Vec2(Object().ToLocal(*world));
}

bool Rectangle::Contains(Vec2 screenPoint, const Camera* camera) const {
    const auto point = LocalPointAt(screenPoint, camera);
    return point && LocalArea().Contains(*point);
}

void Rectangle::OnParentChanged(bool keptWorld) {
    // Must come before parentArea changes, since a moved object is measured from the old anchor
    // point.
    RectPlacement kept = GetPlacement();
    parentArea = FindParentArea();
    if (keptWorld) kept.position = Vec2(Object().LocalPosition()) - AnchorPoint();
    Apply(kept, parentArea);
}

Vec2 Rectangle::AnchorPoint() const {
    return parentArea.min + parentArea.Size() * glm::mix(AnchorMin(), AnchorMax(), Pivot());
}

Area Rectangle::FindParentArea() const {
    const SceneObject* parent = Object().Parent();
    const auto* rectangle = parent ? parent->Find<Rectangle>() : nullptr;
    return rectangle ? rectangle->LocalArea() : Area{};
}

void Rectangle::Apply(const RectPlacement& value, const Area& newParentArea) {
    const Area before = LocalArea();
    placement = value;
    parentArea = newParentArea;
    // A parent 400 wide with anchors 0 and 1 and a size delta of -20 gives a width of 380. Both
    // this and the anchor point need the new placement and parent area set above.
    size = AnchorSpan() + placement.sizeDelta;
    placedAt = AnchorPoint() + placement.position;

    const Vec3 position = Object().LocalPosition();
    if (Vec2(position) != placedAt) Object().SetLocalPosition({placedAt, position.z});
    const Area area = LocalArea();
    if (area == before) return;
    for (SceneObject* child : Object().Children()) {
        // The child's placement is read while it still holds its old parent area, so a child moved
        // directly keeps its anchored position.
        if (auto* below = child->Find<Rectangle>()) below->Apply(below->GetPlacement(), area);
    }
}

}  // namespace engine
