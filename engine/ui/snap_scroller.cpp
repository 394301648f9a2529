/*
 * Stacks the content's children in a column and brings one to rest in the middle of the viewport.
 * Each step sizes the content, lets Settle ease it towards the goal, places the entries by their
 * distance from the middle, and then reports a new nearest entry. Settle leaves the scroll view
 * alone while it is dragged or moving fast.
 */
#include "engine/ui/snap_scroller.h"

#include <utility>

#include "engine/ui/label.h"
#include "engine/ui/widget_group.h"

inline namespace engine {
namespace {

constexpr float settleRate = 12;
constexpr float entriesPerSecondToSettle = 2;
constexpr float fadePerEntry = 0.35f;
constexpr float shrinkPerEntry = 0.12f;

}  // namespace

void SnapScroller::Step() {
    const int count = static_cast<int>(Entries().size());
    if (count == 0) {
        focused = -1;
        return;
    }
    // With this height, the content's anchored y counts entries from the first.
    Rectangle& content = *scrollView->content;
    // Five entries of 130 give a travel of 520, exactly the way from the first entry centred to
    // the last.
    const float travel = static_cast<float>(count - 1) * entryHeight;
    const float height = scrollView->Viewport().Height() + travel;
    content.SetPlacement(Place::TopBand(height, -content.AnchoredPosition().y));
    Settle();

    const float middle = content.AnchoredPosition().y / entryHeight;
    PlaceEntries(middle);
    const int nearest = Clamped(static_cast<int>(std::round(middle)));
    if (std::exchange(focused, nearest) != nearest) focusChanged.Raise(nearest);
}

std::string_view SnapScroller::FocusedText() const {
    if (focused < 0 || focused >= std::ssize(Entries())) return {};
    const auto* label = Entries()[focused]->FindBelow<Label>();
    return label ? label->Text() : std::string_view();
}

void SnapScroller::SnapTo(int index) {
    // Needed for the goal to last, as Settle drops it while the view moves faster than two entries
    // a second.
    scrollView->StopMoving();
    goal = Clamped(index);
}

const std::vector<SceneObject*>& SnapScroller::Entries() const {
    return scrollView->content->Object().Children();
}

int SnapScroller::Clamped(int index) const {
    // Gives 0 when there are no entries, so callers that index must check for that themselves.
    return std::max(0, std::min(index, static_cast<int>(Entries().size()) - 1));
}

void SnapScroller::Settle() {
    const float speed = std::abs(scrollView->Velocity().y) / entryHeight;
    if (scrollView->IsDragged() || speed > entriesPerSecondToSettle) {
        goal.reset();
        return;
    }
    // Without a goal, the entry nearest the middle in the last step becomes it. SnapTo also sets
    // the goal that is read below.
    SnapTo(goal.value_or(focused));
    Rectangle& content = *scrollView->content;
    const Vec2 rest(0, static_cast<float>(*goal) * entryHeight);
    const Vec2 eased = Lerp(content.AnchoredPosition(), rest, EasedShare(settleRate));
    content.SetAnchoredPosition(std::abs(eased.y - rest.y) < 0.1f ? rest : eased);
}

void SnapScroller::PlaceEntries(float middle) {
    // Centres the first entry at the top of the scroll: a viewport of 500 and entries of 130 leave
    // 185 above it.
    const float firstGap = (scrollView->Viewport().Height() - entryHeight) / 2;
    for (float index = 0; SceneObject * entry : Entries()) {
        const RectPlacement band = Place::TopBand(entryHeight, firstGap + index * entryHeight);
        Rectangle::Of(*entry).SetPlacement(band.WithPivot(Anchor::Centre));
        // The cap keeps far entries at a scale of 0.7 and an alpha of 0.125, not below zero.
        const float distance = std::min(std::abs(index - middle), 2.5f);
        entry->SetLocalScale(Vec3(1 - shrinkPerEntry * distance));
        if (auto* group = entry->Find<WidgetGroup>()) group->alpha = 1 - fadePerEntry * distance;
        ++index;
    }
}

}  // namespace engine
