/*
 * Builds a bar 400 units wide from a track, a fill and a label, feeds it a value and a maximum,
 * and checks the fill's width and the text. The fixture's Make serves both bar types. Each call
 * adds another bar to the same canvas, so the tests work through the reference it returns.
 */
#include "framework/ui/bars/progress_bar.h"

#include "engine/ui/build.h"
#include "framework/ui/bars/progress_text_bar.h"
#include "tests/support/engine_test.h"

namespace {

using namespace Zentha::Components;

class ProgressBars : public EngineTest {
protected:
    template <class Bar>
    Bar& Make() {
        Image& track = AddImage(canvas, "Track", Place::Centred({400, 40}));
        Image& fill = AddImage(track, "Fill", Place::Against(Anchor::Left, {0, 0}, {400, 40}));
        AddLabel(fill, "Text", Place::Fill(), {});
        auto& bar = track.Object().Add<Bar>();
        bar.fillByBarWidth = true;
        // The bar's image and text fields are not assigned here, so the tests depend on their
        // being filled in by the time Make returns.
        bar.Validate();
        return bar;
    }

    Canvas& canvas = CreateCanvas("Canvas");
};

TEST_F(ProgressBars, FillAndTextFollowTheValue) {
    struct Case {
        float value, max;
        bool percent, countdown;
        float width;
        std::string_view text;
    };
    // The width is value / max * 400 with no upper limit, so 25/20 gives 500. A ratio of 0.005 is
    // raised to 0.1, hence 40, but zero stays 0. A zero maximum gives an empty bar and plain text,
    // percent wins over countdown, and the countdown shows 90 - 15 = 75 seconds as 01:15.
    for (const Case& row :
         {Case{25, 20, false, false, 500, "25/20"}, Case{0.5f, 100, false, false, 40, "0.5/100"},
          Case{0, 100, false, false, 0, "0/100"}, Case{5, 0, true, true, 0, "5/0"},
          Case{1, 3, true, true, 133.3f, "33%"}, Case{15, 90, false, true, 66.7f, "01:15"}}) {
        auto& bar = Make<ProgressBar>();
        bar.minFillRatio = 0.1f;
        bar.isPercent = row.percent;
        bar.isTimeCountdown = row.countdown;
        bar.SetValue(row.value);
        EXPECT_FALSE(bar.txtProgessValue->IsEnabled());
        bar.SetMax(row.max);
        bar.Validate();
        EXPECT_NEAR(bar.imgProgressValue->Rect().Width(), row.width, 0.1) << row.text;
        EXPECT_EQ(bar.txtProgessValue->Text(), row.text);
    }
}

TEST_F(ProgressBars, TheSecondTextStaysOverTheFirst) {
    auto& bar = Make<ProgressTextBar>();
    // The two texts now have different parents, the fill and the bar. At 3/10 the fill is narrower
    // than the track, so the second text has to be repositioned to stay over the first.
    bar.txtProgessValueLayer2 = bar.txtProgessValueLayer1;
    bar.txtProgessValueLayer1 = AddLabel(bar, "Under", Place::Fill(), {});
    bar.SetMax(10);
    bar.SetValue(3);
    EXPECT_EQ(bar.txtProgessValueLayer2->Position(), bar.txtProgessValueLayer1->Position());
    EXPECT_EQ(bar.txtProgessValueLayer2->Text(), "3/10");
}

}  // namespace
