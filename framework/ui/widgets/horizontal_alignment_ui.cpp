/*
 * Places the active children of an object in a row by their anchored positions, at once or over
 * time. FindPlaces takes the children anew and then computes one place for each, so both lists
 * share their order. Blend does the moving for every path: it sets each child at a share of the
 * way between two lists of places.
 */
#include "framework/ui/widgets/horizontal_alignment_ui.h"

#include <algorithm>
#include <cmath>

namespace Zentha::Components {

void HorizontalAlignmentUI::Init() {
    children.clear();
    for (SceneObject* child : Object().Children()) {
        if (child->IsActive()) children.emplace_back(Rectangle::Of(*child));
    }
}

void HorizontalAlignmentUI::Align() {
    const std::vector<Vec2> places = FindPlaces();
    // Start and goal are the same list, so a share of 1 simply puts each child in its place.
    Blend(places, places, 1);
}

void HorizontalAlignmentUI::AlignByTweener(const Callback& onFinish) {
    StartRoutine(Glide(onFinish));
}

Routine HorizontalAlignmentUI::IEArrangeChildren(std::vector<Vec2> from, std::vector<Vec2> to,
                                                 float duration) {
    // The first step already counts this frame's time. With a duration of 0 the loop is skipped,
    // so nothing is divided by 0 and the children go straight to the end.
    for (float time = Clock::Delta(); time < duration; time += Clock::Delta()) {
        Blend(from, to, time / duration);
        co_await NextFrame();
    }
    Blend(from, to, 1);
}

void HorizontalAlignmentUI::OnStart() {
    if (autoWhenStart) Align();
}

std::vector<Vec2> HorizontalAlignmentUI::FindPlaces() {
    Init();
    const auto count = static_cast<float>(children.size());
    const float span = std::abs(cellDistance * count);
    // Five children at a distance of 100 span 500; a limit of 400 cuts the distance to 80.
    // Scaling, rather than assigning, keeps the sign of a negative distance.
    if (maxContainerWidth > 0 && span > maxContainerWidth) cellDistance *= maxContainerWidth / span;

    std::vector<Vec2> places;
    while (places.size() < children.size()) {
        places.push_back(PlaceOf(static_cast<float>(places.size()), count));
    }
    return places;
}

Vec2 HorizontalAlignmentUI::PlaceOf(float index, float count) const {
    const Vec2 step{cellDistance, yOffset};
    // With 3 children at a distance of 100, x runs 0, 100, 200 for Left, -200, -100, 0 for Right
    // and -100, 0, 100 for Center.
    switch (alignmentType) {
        case Alignment::Right: return step * (index - (count - 1));
        case Alignment::Center: return step * Vec2(index - (count - 1) / 2, index + 1);
        default: return step * index;
    }
}

void HorizontalAlignmentUI::Blend(std::span<const Vec2> from, std::span<const Vec2> to,
                                  float share) {
    // The shortest list sets the count, since Init may take a different number of children while a
    // move is still running.
    const std::size_t count = std::min({children.size(), from.size(), to.size()});
    for (std::size_t i = 0; i < count; ++i) {
        if (children[i]) children[i]->SetAnchoredPosition(glm::mix(from[i], to[i], share));
    }
}

Routine HorizontalAlignmentUI::Glide(Callback onFinish) {
    // This comes before the start positions are read, because it also refreshes the list of
    // children.
    const std::vector<Vec2> to = FindPlaces();
    std::vector<Vec2> from;
    from.reserve(children.size());
    for (const Ref<Rectangle>& child : children) from.push_back(child->AnchoredPosition());

    tweener->Kill();
    *tweener = Tween::Progress(*this, tweenTime, [this, from, to](float t) {
                   Blend(from, to, t);
               }).With(Ease::QuintIn);
    // The callback depends on this wait and not on the tween's own end.
    co_await Seconds(tweenTime);
    if (onFinish) onFinish();
}

}  // namespace Zentha::Components
