#pragma once

#include <string_view>

#include "engine/base/event.h"
#include "engine/ui/scroll_view.h"

inline namespace engine {

/// Makes a vertical scroll view a picker: it settles with one entry in the middle of the viewport,
/// and the others fade and shrink with their distance. The entries are the content's children,
/// from the top; it places them. Its owner calls `Step` in every frame.
class SnapScroller : public Component {
public:
    Ref<ScrollView> scrollView;
    float entryHeight = 130;

    Event<int> focusChanged;

    void Step();

    /// The text of the first label on the entry nearest the middle.
    std::string_view FocusedText() const;

    /// Glides to an entry; the index is clamped.
    void SnapTo(int index);
    void ScrollUp() { SnapTo(goal.value_or(focused) - 1); }
    void ScrollDown() { SnapTo(goal.value_or(focused) + 1); }

private:
    const std::vector<SceneObject*>& Entries() const;
    int Clamped(int index) const;
    void Settle();
    void PlaceEntries(float middle);

    int focused = -1;
    std::optional<int> goal;
};

}  // namespace engine
