/*
 * Adds a label to the base bar and chooses its text, falling back on the plain ratio when the
 * maximum is not positive.
 */
#include "framework/ui/bars/progress_bar.h"

#include <cmath>

#include "engine/base/text.h"

namespace Zentha::Components {

void ProgressBar::Active(bool shown) {
    ProgressBarBase::Active(shown);
    ShowPart(txtProgessValue, shown);
}

void ProgressBar::Validate() {
    ProgressBarBase::Validate();
    if (!txtProgessValue) txtProgessValue = imgProgressValue->Object().FindBelow<Label>();
}

std::string ProgressBar::ProgressText() const {
    // `lrint` rounds to the nearest whole number, by default taking halves to the even one: 5 of
    // 20 gives 25%, and 1 of 8, or 12.5, gives 12%.
    if (isPercent && Max() > 0) return Format("{0}%", std::lrint(Value() / Max() * 100));
    return isTimeCountdown && Max() > 0 ? CountdownText() : RatioText();
}

}  // namespace Zentha::Components
