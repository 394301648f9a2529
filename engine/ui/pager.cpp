/*
 * Keeps a scroll position in pages and eases it towards the current page. Tabs, code and the end
 * of a drag all turn pages through GoToPage, which only sets the goal; the late frame does the
 * sliding. A page of -1 means the pager has not opened, and until then a request only changes the
 * start page. The moving flag lets moveStarted through once per move and moveEnded once at rest.
 */
#include "engine/ui/pager.h"

#include <utility>

inline namespace engine {
namespace {

constexpr float slideRate = 14;
constexpr float flickPagesPerSecond = 0.6f;
constexpr float pagesToTurn = 0.3f;
constexpr float giveBeyondEnds = 0.15f;

}  // namespace

void Pager::AddTab(Toggle& tab) {
    tab.changed.Bind(*this, &Pager::FollowTab, static_cast<int>(tabs.size()));
    tabs.emplace_back(tab);
}

void Pager::GoToPage(int index) {
    index = Clamped(index);
    if (page < 0) startPage = index;
    if (page < 0 || index == page) return;
    BeginMove();
    // Set before the tab is shown: switching the tab on can come back here through FollowTab, and
    // the equal index then ends the loop.
    page = index;
    ShowTab();
    pageChanged.Raise(index);
}

bool Pager::WantsDrag(Vec2 direction) const {
    return std::abs(direction.x) > std::abs(direction.y);
}

void Pager::OnDragBegin(const PointerEvent& event) {
    if (!drag->Begin(Rect(), event)) return;
    dragOrigin = scroll;
    BeginMove();
}

void Pager::OnDrag(const PointerEvent& event) {
    if (!drag->Follows(event)) return;
    drag->Move(Rect(), event);
    const float wanted = dragOrigin - drag->Travel().x / Rect().Width();
    const float within = std::clamp(wanted, 0.0f, static_cast<float>(Clamped(PageCount())));
    // Only 0.15 of the excess counts beyond the ends: with three pages, a wanted 2.4 shows as
    // 2.06.
    scroll = Lerp(within, wanted, giveBeyondEnds);
}

void Pager::OnDragEnd(const PointerEvent& event) {
    if (!drag->Follows(event)) return;
    drag->End();
    const float speed = -drag->Velocity().x / Rect().Width();
    const float pulled = scroll - static_cast<float>(page);
    if (std::abs(speed) > flickPagesPerSecond) {
        // A flick turns to the next whole page in its direction: from 1.2 it goes on to 2 or back
        // to 1.
        GoToPage(static_cast<int>(speed > 0 ? std::ceil(scroll) : std::floor(scroll)));
    } else if (std::abs(pulled) > pagesToTurn) {
        // Rounding alone would turn at half a page, so 0.2 is added: a pull from page 1 to 1.35
        // becomes 1.55 and goes to 2. A shorter pull changes no page, and Slide eases it back.
        GoToPage(static_cast<int>(std::round(scroll + std::copysign(0.5f - pagesToTurn, pulled))));
    }
}

void Pager::OnEnable() {
    if (content && PageCount() > 0 && page < 0) Open();
}

void Pager::Open() {
    page = Clamped(startPage);
    scroll = static_cast<float>(page);
    ShowPages();
}

void Pager::OnLateFrame() {
    if (!content || PageCount() == 0) return;
    if (page < 0) Open();
    // Not when it opens: the tabs' own listeners may not have been created by then.
    if (!std::exchange(tabShown, true)) ShowTab();
    // A changed number of pages calls for placing them again, even at rest.
    if (moving || pagesPlaced != PageCount()) Slide();
}

void Pager::FollowTab(int index, bool on) {
    if (on) GoToPage(index);
}

void Pager::BeginMove() {
    if (!std::exchange(moving, true)) moveStarted.Raise();
}

void Pager::Slide() {
    const auto goal = static_cast<float>(page);
    // During a drag the finger alone sets the scroll.
    if (!drag->IsActive()) scroll = Lerp(scroll, goal, EasedShare(slideRate));
    const bool arrived = !drag->IsActive() && std::abs(scroll - goal) < 0.001f;
    if (arrived) scroll = goal;
    ShowPages();
    if (arrived && std::exchange(moving, false)) moveEnded.Raise(page);
}

void Pager::ShowTab() {
    if (page < std::ssize(tabs) && tabs[page]) tabs[page]->SetOn(true);
}

void Pager::ShowPages() {
    content->SetPlacement(Place::Between({-scroll, 0}, {1 - scroll, 1}));
    if (std::exchange(pagesPlaced, PageCount()) == PageCount()) return;
    for (float left = 0; SceneObject * child : content->Object().Children()) {
        Rectangle::Of(*child).SetPlacement(Place::Between({left, 0}, {left + 1, 1}));
        ++left;
    }
}

}  // namespace engine
