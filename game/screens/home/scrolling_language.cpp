/*
 * Runs a scrolling list of years, from FirstYear to the current one. InitializeYears makes the
 * entries, SetDate jumps to a typed year, and OnFrame moves the scroller and copies its focused
 * text to the label.
 */
#include "game/screens/home/scrolling_language.h"

#include <algorithm>
#include <utility>

#include "engine/base/text.h"
#include "engine/scene/local_time.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "engine/ui/snap_scroller.h"
#include "engine/ui/widget_group.h"

void ScrollingLanguage::InitializeYears() {
    yearsButtons.clear();
    const int thisYear = LocalNow().Year();
    for (int year = FirstYear; year <= thisYear; ++year) {
        SceneObject& entry = Copy(*yearsButtonTemplate, yearsScrollingPanel.Get());
        entry.SetName("Year_" + ToText(year));
        entry.SetLocalScale(Vec3(1));
        Ref(entry.FindBelow<Label>())->SetNumber(year);
        entry.Add<WidgetGroup>();
        yearsButtons.emplace_back(entry);
    }
}

ListenerId ScrollingLanguage::AddFocusChangedListener(std::function<void(int)> listener) {
    // Keep the returned id, as RemoveFocusChangedListener needs it.
    return yearsVerticalScroller->focusChanged.Add(std::move(listener));
}

void ScrollingLanguage::RemoveFocusChangedListener(ListenerId listener) {
    yearsVerticalScroller->focusChanged.Remove(listener);
}

void ScrollingLanguage::SetDate() {
    // Entries stand in year order, so the index is the distance from FirstYear: five years later
    // is entry 5. Earlier years go to entry 0, and text that is no number is ignored.
    if (const auto year = ParseIfValid<int>(inputFieldYears->Text()))
        yearsVerticalScroller->SnapTo(std::max(*year, FirstYear) - FirstYear);
}

void ScrollingLanguage::YearsScrollUp() { yearsVerticalScroller->ScrollUp(); }

void ScrollingLanguage::YearsScrollDown() { yearsVerticalScroller->ScrollDown(); }

void ScrollingLanguage::OnFrame() {
    // Stepping first lets the label show this frame's focus; the label itself is optional.
    yearsVerticalScroller->Step();
    if (dateText) dateText->SetText(yearsVerticalScroller->FocusedText());
}
