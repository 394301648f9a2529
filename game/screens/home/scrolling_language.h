#pragma once

#include <functional>
#include <vector>

#include "engine/base/event.h"
#include "engine/scene/component.h"

inline namespace engine {
class InputField;
class Label;
class SnapScroller;
}  // namespace engine

/// A picker list for the settings. The scene gives it its entries, or it can list the years.
class ScrollingLanguage : public Component {
public:
    static constexpr int FirstYear = 1900;

    Ref<SceneObject> yearsScrollingPanel;
    Template<SceneObject> yearsButtonTemplate;  ///< With a label in it.
    Ref<SnapScroller> yearsVerticalScroller;
    Ref<InputField> inputFieldYears;
    Ref<Label> dateText;  ///< Optional; repeats the focused entry.

    /// Makes an entry for each year up to this one.
    void InitializeYears();
    const std::vector<Ref<SceneObject>>& YearsButtons() const { return yearsButtons; }

    ListenerId AddFocusChangedListener(std::function<void(int)> listener);
    void RemoveFocusChangedListener(ListenerId listener);

    /// Glides to the year typed into the field. Anything but a number is ignored.
    void SetDate();
    void YearsScrollUp();
    void YearsScrollDown();

private:
    void OnFrame() override;

    std::vector<Ref<SceneObject>> yearsButtons;
};
