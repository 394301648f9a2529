/*
 * Scrolls by changing the content's anchored position, within limits worked out afresh from the
 * content and viewport. A drag places the content directly and leaves its velocity behind at
 * release; each late frame then glides and springs back unless a drag is active. Report compares
 * the result with the last position it saw, so content moved from outside also reaches the bar and
 * the scrolled event.
 */
#include "engine/ui/scroll_view.h"

#include <utility>

#include "engine/scene/clock.h"

inline namespace engine {
namespace {

constexpr float springRate = 14;
constexpr float slowestGlide = 8;
constexpr float viewsPerNotch = 0.12f;
constexpr float mostStretch = 0.2f;  // Of the viewport.

}  // namespace

void ScrollView::SetBar(ScrollBar& value) {
    bar = value;
    value.changed.Bind(*this, &ScrollView::FollowBar);
}

Vec2 ScrollView::ScrollPosition() const {
    const Area limits = Limits();
    const Vec2 at = content->AnchoredPosition();
    // Content that fits shows its top left.
    return {Fraction(limits.max.x, limits.min.x, at.x),
            1 - Fraction(limits.min.y, limits.max.y, at.y)};
}

bool ScrollView::WantsDrag(Vec2 direction) const {
    return std::abs(direction.x) > std::abs(direction.y) ? horizontal : vertical;
}

void ScrollView::OnDragBegin(const PointerEvent& event) {
    if (drag->Begin(Viewport(), event)) dragOrigin = content->AnchoredPosition();
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!drag->Follows(event)) return;
    drag->Move(Viewport(), event);
    // Measured from where the drag began, not from the last position, so that the stretch does not
    // build on itself.
    const Vec2 wanted = dragOrigin + drag->Travel() * FreeAxes();
    const Vec2 beyond = wanted - Limited(wanted);
    const Vec2 room = glm::max(Viewport().Size() * mostStretch, 1.0f);
    // The stretch nears the room but never reaches it. A viewport of 500 gives room 100, and a
    // finger 200 beyond the end then stretches by 200 * 100 / (200 + 200) = 50. Room is at least
    // 1, which keeps the divisor above zero.
    const Vec2 stretch = elastic ? beyond * room / (glm::abs(beyond) + 2.0f * room) : Vec2(0);
    content->SetAnchoredPosition(Limited(wanted) + stretch);
}

void ScrollView::OnDragEnd(const PointerEvent& event) {
    if (!drag->Follows(event)) return;
    velocity = drag->Velocity() * FreeAxes();
    drag->End();
}

void ScrollView::OnWheel(float notches) {
    // As a fling that comes to rest after the wanted distance.
    const Vec2 way = vertical ? Vec2(0, -1) : Vec2(horizontal, 0);
    // At friction 3, one notch on a viewport 500 high adds 500 * 0.12 * 3 = 180 units a second,
    // for about 60 units of travel.
    velocity += way * Viewport().Size() * notches * viewsPerNotch * friction;
}

void ScrollView::OnDisable() {
    drag->End();
    StopMoving();
}

void ScrollView::OnLateFrame() {
    if (!content) return;
    if (!IsDragged()) Glide();
    Report();
}

/// The anchored positions between which the content covers the viewport. Content that is too small
/// for that sits where its pivot says.
Area ScrollView::Limits() const {
    const Area view = Viewport().LocalArea();
    const Vec2 scale = content->Object().LocalScale();
    const Vec2 origin = Vec2(content->Object().LocalPosition()) - content->AnchoredPosition();
    const Area own = content->LocalArea();
    const Vec2 overflow = own.Size() * scale - view.Size();
    // The anchored position that puts the content's lower left corner on the viewport's. Content
    // 1000 high in a view of 400 may go from 600 below this up to it. Content 100 high with its
    // pivot at the top gets the single position 300 above it, flush with the top.
    const Vec2 flush = view.min - origin - own.min * scale;
    const Vec2 highest = flush - glm::min(overflow, 0.0f) * content->Pivot();
    return {highest - glm::max(overflow, 0.0f), highest};
}

Vec2 ScrollView::Limited(Vec2 position) const {
    const Area limits = Limits();
    const Vec2 limited = glm::clamp(position, limits.min, limits.max);
    return {horizontal ? limited.x : position.x, vertical ? limited.y : position.y};
}

void ScrollView::ScrollTo(int axis, float position) {
    const Area limits = Limits();
    Vec2 anchored = content->AnchoredPosition();
    anchored[axis] = Lerp(limits.max[axis], limits.min[axis], ClampToUnit(position));
    content->SetAnchoredPosition(anchored);
    velocity[axis] = 0;
    Report();
}

void ScrollView::FollowBar(float position) {
    // Report moves the bar too, and that change must not scroll the content again.
    if (!movingBar) SetVerticalPosition(position);
}

void ScrollView::Glide() {
    velocity *= FreeAxes();
    Vec2 position = content->AnchoredPosition() + velocity * Clock::RealDelta();
    const Vec2 limited = Limited(position);
    for (int axis = 0; axis < 2; ++axis) {
        const float beyond = position[axis] - limited[axis];
        // Beyond an end the speed dies at twice the spring rate instead of by friction, so a fling
        // does not fight the spring.
        velocity[axis] *= 1 - EasedShare(beyond == 0 ? friction : 2 * springRate);
        if (std::abs(velocity[axis]) < slowestGlide) velocity[axis] = 0;
        const bool springs = elastic && std::abs(beyond) > 0.5f;
        position[axis] = limited[axis] + (springs ? beyond * (1 - EasedShare(springRate)) : 0);
    }
    if (position != content->AnchoredPosition()) content->SetAnchoredPosition(position);
}

void ScrollView::Report() {
    const Vec2 position = ScrollPosition();
    // Set before the early return, because the content can change height while its scroll position
    // stays the same.
    if (bar) bar->SetKnobShare(Viewport().Height() / std::max(content->Height(), 1.0f));
    if (std::exchange(reported, position) == position) return;
    // A bar that already shows this position is what moved the content.
    if (bar && std::abs(bar->Value() - position.y) > 1e-5f) {
        movingBar = true;
        bar->SetValue(position.y);
        movingBar = false;
    }
    scrolled.Raise(position);
}

}  // namespace engine
