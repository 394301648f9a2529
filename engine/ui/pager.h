#pragma once

#include <vector>

#include "engine/base/event.h"
#include "engine/base/transient.h"
#include "engine/ui/drag_tracker.h"
#include "engine/ui/pointer.h"
#include "engine/ui/toggle.h"
#include "engine/ui/widget.h"

inline namespace engine {

/// Pages side by side, each as large as the pager, turned by a swipe, a tab or code. It runs on
/// real time. A subclass that overrides `OnEnable` or `OnDisable` calls the pager's.
class Pager : public Widget, public DragHandler {
public:
    /// A child whose own children are the pages, from left to right. The pager places them.
    Ref<Rectangle> content;
    int startPage = 0;

    Event<> moveStarted;     ///< A swipe or a turn has begun.
    Event<int> pageChanged;  ///< It is now bound for another page.
    Event<int> moveEnded;    ///< It has come to rest.

    /// Makes a toggle the tab of the next page: each follows the other. Tabs share a group.
    void AddTab(Toggle& tab);

    int PageCount() const { return static_cast<int>(content->Object().Children().size()); }
    int CurrentPage() const { return page; }

    /// Slides there; the index is clamped.
    void GoToPage(int index);

    bool WantsDrag(Vec2 direction) const override;
    void OnDragBegin(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnDragEnd(const PointerEvent& event) override;

protected:
    void OnEnable() override;
    void OnDisable() override { drag->End(); }

private:
    void OnLateFrame() override;

    int Clamped(int index) const { return std::max(0, std::min(index, PageCount() - 1)); }
    void FollowTab(int index, bool on);
    void Open();
    void BeginMove();
    void Slide();
    void ShowTab();
    void ShowPages();

    std::vector<Ref<Toggle>> tabs;
    Transient<DragTracker> drag;
    int page = -1;
    int pagesPlaced = 0;
    float scroll = 0;  // In pages, so that it holds when the window changes size.
    float dragOrigin = 0;
    bool moving = false;
    bool tabShown = false;
};

}  // namespace engine
