#pragma once

#include <vector>

#include "engine/base/transient.h"
#include "engine/motion/tween.h"
#include "engine/ui/scroll_view.h"
#include "framework/ui/lists/optimized_scroll_item.h"

namespace Zentha::Components {

/// Shows a list or grid of any length on just enough rows to fill the viewport, and a few to spare.
/// Scrolling moves those rows and tells them their new entries; it makes and destroys nothing.
class OptimizedVerticalScrollView : public Component {
public:
    Ref<ScrollView> scrollView;
    Ref<Rectangle> container;  ///< The scroll view's content.
    Ref<OptimizedScrollItem> itemTemplate;
    int total = 1;
    float spacing = 0;
    int totalCellOnRow = 1;
    int mTotalBuffer = 2;  ///< Spare rows. One is kept in any case, for the row half in view.

    /// Gives the scroll view the height of its content, within those of the bounds that are set.
    bool autoMatchHeight = false;
    float minViewHeight = 0;
    float maxViewHeight = 0;

    Rectangle& content() const { return *scrollView->content; }
    float scrollHeight() const { return scrollView->Rect().SizeDelta().y; }

    /// Every row made so far. Those that a shorter list leaves over are switched off.
    const std::vector<Ref<OptimizedScrollItem>>& GetListItem() const { return items; }

    /// Lays the list out from its top. A list that has this length already is left, unless forced.
    void Init(int totalItems, bool force);
    void Init(Ref<OptimizedScrollItem> newTemplate, int totalItems, bool force);

    void MoveToTop() { scrollView->SetVerticalPosition(1); }
    void MoveToBot() { scrollView->SetVerticalPosition(0); }

    /// Brings an entry's row to the top, as far as the list's end allows.
    void MoveToTargetIndex(int index, bool tween);

    /// Shows the entries at that scroll position, 1 being the top.
    void ScrollBarChanged(float position);

private:
    void OnStart() override;

    int RowsFor(int entries) const { return (entries + totalCellOnRow - 1) / totalCellOnRow; }
    int SpareRows() const { return std::max(mTotalBuffer, 1); }
    Vec2 Pitch() const { return cellSize + spacing; }
    void FitContainer();
    void MatchHeight();
    void ShowEntry(OptimizedScrollItem& item, int entry) const;
    float ContentYFor(int index) const;

    std::vector<Ref<OptimizedScrollItem>> items;
    Vec2 cellSize{0};
    int visibleRows = 0;
    int itemsInUse = 0;
    Transient<Tween> glide;
};

}  // namespace Zentha::Components
