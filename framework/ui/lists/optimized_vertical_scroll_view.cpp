/*
 * Shows a long list with a limited set of pooled items, giving them other entries as the view
 * scrolls. Init sizes the container for the whole list, then takes enough items for the visible
 * rows and some spare ones. Each scroll works out the first entry of that window and redraws its
 * items in place. A move to an index changes only the content's position, at once or by a glide.
 */
#include "framework/ui/lists/optimized_vertical_scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/base/error.h"
#include "engine/ui/tweens.h"
#include "framework/core/extensions/component_extension.h"

namespace Zentha::Components {
namespace {

namespace Pooling = Common::ComponentExtension;

constexpr int firstCopies = 5;
// A move of 1000 units takes 0.2 seconds; one of 100 is held to the shortest time and one of
// 10,000 to the longest.
constexpr float glideSpeed = 5000;
constexpr float shortestGlide = 0.04f;
constexpr float longestGlide = 0.4f;

}  // namespace

void OptimizedVerticalScrollView::Init(Ref<OptimizedScrollItem> newTemplate, int totalItems,
                                       bool force) {
    itemTemplate = newTemplate;
    Init(totalItems, force);
}

void OptimizedVerticalScrollView::Init(int totalItems, bool force) {
    if (totalItems == total && !force && !items.empty()) return;
    if (totalCellOnRow < 1) throw Error("{} needs at least one cell on a row", Describe());
    SceneObject* parent = &container->Object();
    if (items.empty()) Pooling::Prepare(items, itemTemplate, parent, firstCopies);
    Pooling::Free(items);
    itemTemplate->Object().SetActive(false);
    // At zero, ScrollBarChanged returns at once, so a scroll raised while the container is
    // refitted draws nothing.
    itemsInUse = 0;

    total = std::max(totalItems, 0);
    // FitContainer builds on this size, so it is read first.
    cellSize = items.front()->Rect().Size();
    FitContainer();
    MoveToTop();

    itemsInUse = std::min(total, (visibleRows + SpareRows()) * totalCellOnRow);
    for (int entry = 0; entry < itemsInUse; ++entry) {
        OptimizedScrollItem& item = Pooling::Obtain(items, parent);
        item.Object().SetActive(true);
        ShowEntry(item, entry);
    }
}

void OptimizedVerticalScrollView::MoveToTargetIndex(int index, bool tween) {
    scrollView->StopMoving();
    // A killed glide does not reach its WhenDone, so scrolling by hand is given back here.
    if (glide->Exists()) scrollView->vertical = true;
    glide->Kill();
    const Vec2 to(0, ContentYFor(index));
    const float distance = std::abs(to.y - content().AnchoredPosition().y);
    if (!tween || distance == 0) return content().SetAnchoredPosition(to);

    *glide = SlideTo(content(), to, std::clamp(distance / glideSpeed, shortestGlide, longestGlide))
                 .WhenStarted([view = scrollView] { view->vertical = false; })
                 .WhenDone([view = scrollView] { view->vertical = true; });
}

void OptimizedVerticalScrollView::ScrollBarChanged(float position) {
    if (itemsInUse < 1) return;
    // Counted in whole rows, so that a grid's window covers the viewport as a plain list's does.
    const double rowsPassed = (RowsFor(total) - visibleRows) * (1.0 - ClampToUnit(position));
    // Position 1 is the top. With 50 rows, 6 of them visible, position 0.5 has passed 22 rows, and
    // the window starts the spare rows before that.
    const int firstRow = static_cast<int>(std::ceil(rowsPassed)) - SpareRows();
    // Keeps the window within the list, and at 0 when the rows passed come out negative because
    // everything fits.
    const int first = std::clamp(firstRow * totalCellOnRow, 0, total - itemsInUse);
    for (int entry = first; entry < first + itemsInUse; ++entry) {
        // The remainder ties an entry to one item while it stays in the window: with 10 items,
        // moving from entries 0-9 to 1-10 gives only item 0 a new entry.
        ShowEntry(*At(items, entry % itemsInUse), entry);
    }
}

void OptimizedVerticalScrollView::OnStart() {
    scrollView->scrolled.Add(this, [this](Vec2 position) { ScrollBarChanged(position.y); });
    ScrollBarChanged(scrollView->VerticalPosition());
}

void OptimizedVerticalScrollView::FitContainer() {
    container->SetSize({cellSize.x * static_cast<float>(totalCellOnRow),
                        Pitch().y * static_cast<float>(RowsFor(total))});
    container->SetAnchoredPosition(Vec2(0));
    if (autoMatchHeight) MatchHeight();
    // Measured after MatchHeight, which can change the view's height.
    const float viewHeight = scrollView->Viewport().Height();
    visibleRows = static_cast<int>(std::ceil(viewHeight / std::max(Pitch().y, 1.0f)));
}

void OptimizedVerticalScrollView::MatchHeight() {
    float height = container->Height() + 2 * spacing;
    // A maximum of 0 sets no limit.
    if (maxViewHeight > 0 && height > maxViewHeight) {
        height = maxViewHeight;
    } else if (height < minViewHeight) {
        height = minViewHeight;
    }
    scrollView->Rect().SetHeight(height);
}

void OptimizedVerticalScrollView::ShowEntry(OptimizedScrollItem& item, int entry) const {
    const Area area = container->LocalArea();
    // With 3 cells on a row, entry 7 is in column 1 of row 2, so its centre lies 1.5 pitches from
    // the left and 2 pitches plus half a cell below the top.
    const Vec2 cell(entry % totalCellOnRow, entry / totalCellOnRow);
    item.Object().SetLocalPosition({area.min.x + Pitch().x * (cell.x + 0.5f),
                                    area.max.y - Pitch().y * cell.y - cellSize.y / 2, 0});
    item.UpdateContent(entry);
}

float OptimizedVerticalScrollView::ContentYFor(int index) const {
    const Rectangle& viewport = scrollView->Viewport();
    // An index out of range goes to the nearest entry, and an empty list gives row 0.
    const int row = std::max(std::min(index, total - 1), 0) / totalCellOnRow;
    const float rowTop = static_cast<float>(row) - (0.5f - itemTemplate->Rect().Pivot().y);
    const float overflow = std::max(content().Height() - viewport.Height(), 0.0f);

    const float contentTop = content().Object().LocalPosition().y + content().LocalArea().max.y;
    // The anchored height at which both tops meet: with the viewport's top at 300, the content's
    // at 250 and an anchored y of 0, it is 50.
    const float yAtTop = content().AnchoredPosition().y + viewport.LocalArea().max.y - contentTop;
    // The cap stops the last rows from scrolling past the end of the content.
    return yAtTop + std::min(Pitch().y * rowTop, overflow);
}

}  // namespace Zentha::Components
