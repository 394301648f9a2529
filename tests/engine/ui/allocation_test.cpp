/*
 * Checks that a settled interface gets through its frames without heap allocations. The same ten
 * frames run twice: the first run may still grow buffers, and the second must leave the count
 * unchanged.
 */
#include "engine/host/screen.h"
#include "engine/render/quad_batch.h"
#include "engine/ui/interface.h"
#include "engine/ui/layout.h"
#include "tests/engine/ui/interface_test.h"
#include "tests/support/allocation_count.h"

namespace {

using InterfaceCost = InterfaceTest;

TEST_F(InterfaceCost, ASettledFrameAllocatesNothing) {
    Pager& pager = AddPager(canvas, "Pager", Place::Fill());
    ScrollView& list = AddScrollView(*pager.content, "List", Place::Fill(), 4000);
    AddScrollBar(list);
    list.content->Object().Add<GridLayout>();
    for (int i = 0; i < 20; ++i) {
        AddLabel(AddButton(*list.content, "Row", {}), "Text", Place::Fill(),
                 "A <b>long</b> caption");
    }
    Label& counter = AddLabel(canvas, "Counter", Place::TopBand(100), "");

    QuadBatch batch;
    const auto runFrames = [&] {
        for (int frame = 0; frame < 10; ++frame) {
            // The number differs from the frame before, so the label has new text to show while
            // keeping four digits.
            counter.SetNumber(1000 + frame);
            host->Step();
            Interface::IsUnderPointer();
            batch.Begin(Screen::Size());
            canvas.AddScreenQuads(batch);
        }
    };
    runFrames();
    const auto before = AllocationCount();
    // A count of 0 would mean that allocations are not being counted, and the comparison below
    // would prove nothing.
    ASSERT_GT(before, 0);
    runFrames();
    EXPECT_EQ(AllocationCount(), before);
}

}  // namespace
