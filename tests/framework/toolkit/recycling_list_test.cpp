/*
 * Drives a vertical list that shows many entries through a limited set of reused row objects. Make
 * wires the list to a scroll view and a row template, Init gives it a number of entries, and Shown
 * reads back which entries the active rows stand for. The tests compare that set, the content's
 * position and the view's height with values worked out from the row pitch.
 */
#include <set>

#include "engine/ui/build.h"
#include "framework/ui/lists/optimized_vertical_scroll_view.h"
#include "tests/support/engine_test.h"

namespace {

using namespace Zentha::Components;

constexpr float viewHeight = 950, pitch = 100;

class RecyclingList : public EngineTest {
protected:
    OptimizedVerticalScrollView& Make(int columns, int buffer = 2) {
        ScrollView& view = AddScrollView(canvas, "List", Place::Centred({900, viewHeight}));
        auto& list = view.Object().Add<OptimizedVerticalScrollView>();
        list.scrollView = view;
        list.container = view.content;
        // The row is 90 high, and the spacing of 10 below brings it to the pitch of 100 on which
        // the expected positions rest.
        list.itemTemplate = AddRectangle(view, "Row", Place::Centred({200, pitch - 10}))
                                .Object()
                                .Add<OptimizedScrollItem>();
        list.spacing = 10;
        list.totalCellOnRow = columns;
        list.mTotalBuffer = buffer;
        return list;
    }

    // Inactive rows are skipped because they may be waiting for reuse. Being a set, the result
    // does not reveal two rows showing the same entry.
    static std::set<int> Shown(const OptimizedVerticalScrollView& list) {
        std::set<int> entries;
        for (const auto& item : list.GetListItem()) {
            if (item->Object().IsActive()) entries.insert(item->Index());
        }
        return entries;
    }

    Canvas& canvas = CreateCanvas("Canvas");
};

TEST_F(RecyclingList, TheWindowCoversTheViewportAtEveryPosition) {
    struct Case {
        int total, columns, buffer;
    };
    for (auto [total, columns, buffer] : {Case{1000, 1, 2}, Case{1000, 2, 2}, Case{1000, 3, 1},
                                          Case{1001, 4, 0}, Case{31, 3, 2}, Case{1, 1, 2}}) {
        auto& list = Make(columns, buffer);
        list.Init(total, false);
        host->Step();
        for (int step = 0; step <= 700; ++step) {
            // A vertical position of 1 is the top of the list and 0 the bottom, so the steps
            // scroll downwards.
            list.scrollView->SetVerticalPosition(1 - static_cast<float>(step) / 700);
            const float top = list.content().AnchoredPosition().y;
            // With top at 130 and two columns, the first visible entry is 1 * 2 = 2 and the end is
            // ceil(10.8) * 2 = 22, so entries 2 to 21 must be shown. Rows that are partly visible
            // count too.
            const int first = static_cast<int>(top / pitch) * columns;
            const int end = static_cast<int>(std::ceil((top + viewHeight) / pitch)) * columns;
            const std::set<int> shown = Shown(list);
            for (int entry = first; entry < std::min(end, total); ++entry) {
                ASSERT_TRUE(shown.contains(entry)) << entry << " of " << total << "/" << columns;
            }
            ASSERT_LT(*shown.rbegin(), total);
        }
    }
}

TEST_F(RecyclingList, AShorterListReusesTheRows) {
    auto& list = Make(2);
    list.Init(1000, false);
    // Counted once the rows for 1000 entries exist. The shorter list must switch rows off and the
    // longer one take them up again, with no net change in objects.
    const int objects = SceneObject::LiveCount();
    list.Init(3, false);
    EXPECT_EQ(Shown(list), (std::set{0, 1, 2}));
    list.Init(1000, true);
    EXPECT_EQ(SceneObject::LiveCount(), objects);
}

TEST_F(RecyclingList, MovesToAnEntryAsFarAsTheListAllows) {
    auto& list = Make(1);
    list.Init(100, false);
    for (bool tween : {false, true}) {
        // Entry 40 lies at 40 * 100. Entry 500 is past the end and stops at the content's 10000
        // less the view's height, and a negative index stops at the top.
        for (auto [index, y] : {std::pair{40, 4000.f}, {500, 10000 - viewHeight}, {-5, 0.f}}) {
            list.MoveToTargetIndex(index, tween);
            host->Run(0.45);
            EXPECT_NEAR(list.content().AnchoredPosition().y, y, 0.01) << index;
            EXPECT_TRUE(list.scrollView->vertical);
        }
    }
}

TEST_F(RecyclingList, TheViewTakesItsContentsHeightWithinItsBounds) {
    auto& list = Make(1);
    list.autoMatchHeight = true;
    list.minViewHeight = 300;
    list.maxViewHeight = 1200;
    for (auto [total, height] : {std::pair{0, 300}, {5, 520}, {50, 1200}}) {
        list.Init(total, false);
        EXPECT_EQ(list.scrollHeight(), height);
        // At the greatest height, 1200 / 100 = 12 rows fit, and the buffer of 2 makes 14. Shorter
        // lists show just their own entries.
        EXPECT_EQ(std::ssize(Shown(list)), std::min(total, 14));
    }
}

}  // namespace
