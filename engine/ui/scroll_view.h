#pragma once

#include "engine/base/event.h"
#include "engine/base/transient.h"
#include "engine/ui/drag_tracker.h"
#include "engine/ui/pointer.h"
#include "engine/ui/slider.h"
#include "engine/ui/widget.h"

inline namespace engine {

/// Slides a content rectangle behind its parent, the viewport, by dragging, inertia or the wheel.
/// It runs on real time. The content may also be moved directly; the bar follows.
class ScrollView : public Widget, public DragHandler, public WheelHandler {
public:
    Ref<Rectangle> content;
    bool horizontal = false;
    bool vertical = true;
    bool elastic = true;  ///< Gives a little beyond the ends, and springs back.
    float friction = 3;   ///< How quickly a fling dies away, a second.

    /// Raised with the scroll position whenever that has changed.
    Event<Vec2> scrolled;

    Rectangle& Viewport() const { return Rectangle::Of(*content->Object().Parent()); }

    /// The optional vertical bar.
    ScrollBar* Bar() const { return bar.Get(); }
    void SetBar(ScrollBar& value);

    /// From (0, 0), showing the content's bottom left, to (1, 1), showing its top right.
    Vec2 ScrollPosition() const;
    float VerticalPosition() const { return ScrollPosition().y; }
    void SetVerticalPosition(float position) { ScrollTo(1, position); }

    /// Of the content, in units a second.
    Vec2 Velocity() const { return velocity; }
    void StopMoving() { velocity = Vec2(0); }
    bool IsDragged() const { return drag->IsActive(); }

    void OnTouch(const PointerEvent& /*event*/) override { StopMoving(); }
    bool WantsDrag(Vec2 direction) const override;
    void OnDragBegin(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnDragEnd(const PointerEvent& event) override;
    void OnWheel(float notches) override;

protected:
    void OnDisable() override;

private:
    void OnLateFrame() override;

    Vec2 FreeAxes() const { return {horizontal, vertical}; }
    Area Limits() const;
    Vec2 Limited(Vec2 position) const;
    void ScrollTo(int axis, float position);
    void FollowBar(float position);
    void Glide();
    void Report();

    Ref<ScrollBar> bar;
    Transient<DragTracker> drag;
    Vec2 dragOrigin{0};
    Vec2 velocity{0};
    Vec2 reported{-1};
    bool movingBar = false;
};

}  // namespace engine
