/*
 * Keeps a fill and its texts in step with the value, maximum and rank. A changed value or maximum
 * is turned into a share, scaled by `SetFillAmount` and drawn by `FillBar`, after which the
 * derived class renews its text.
 */
#include "framework/ui/bars/progress_bar_base.h"

#include <algorithm>
#include <utility>

#include "engine/base/text.h"
#include "framework/core/time/time_helper.h"

namespace Zentha::Components {

void ProgressBarBase::SetFillAmount(float share) {
    fill = maxFillRatio * share;
    // Lifts small positive fills only, so that zero still shows an empty bar. With a maximum ratio
    // of 0.8 and a minimum of 0.1, a share of 0.05 gives 0.04 and is raised to 0.1.
    if (fill > 0) fill = std::max(fill, minFillRatio);
    FillBar(fill);
}

void ProgressBarBase::SetValue(float newValue) {
    // `exchange` stores the new value and returns the old one, so setting the same value again
    // redraws nothing.
    if (std::exchange(value, newValue) == newValue) return;
    // Without a positive maximum the share does not depend on the value, so only the text is
    // renewed.
    if (max > 0) Refill();
    SetProgressDisplay();
}

void ProgressBarBase::SetMax(float newMax) {
    if (std::exchange(max, newMax) == newMax) return;
    Refill();
    SetProgressDisplay();
}

void ProgressBarBase::SetRank(int newRank) {
    rank = newRank;
    SetRankDisplay();
}

void ProgressBarBase::Active(bool shown) {
    ShowPart(imgBackground, shown);
    ShowPart(imgProgressValue, shown);
    if (txtRank) txtRank->Object().SetActive(shown);
}

void ProgressBarBase::Validate() {
    // The order of the children matters: the first image is taken as the background and the second
    // as the fill. With fewer than two, neither is assigned.
    if (const auto images = Object().FindAllBelow<Image>(); images.size() >= 2) {
        if (!imgBackground) imgBackground = images[0];
        if (!imgProgressValue) imgProgressValue = images[1];
    }
    Refill();
}

void ProgressBarBase::FillBar(float share) {
    if (!fillByBarWidth) return imgProgressValue->SetFill(share);
    // A negative share is held at zero width. A background 200 wide with an offset of 20 and a
    // share of 0.5 gives 90.
    imgProgressValue->Rect().SetWidth(BarSize().x * std::max(share, 0.0f));
}

void ProgressBarBase::SetRankDisplay() {
    if (!txtRank) return;
    txtRank->SetNumber(rank);
    txtRank->SetEnabled(rank >= 0);
}

std::string ProgressBarBase::CountdownText() const {
    return Common::TimeHelper::FormatHHMMss(max - value, false);
}

std::string ProgressBarBase::RatioText() const { return Format("{0}/{1}", value, max); }

void ProgressBarBase::ShowProgress(const Ref<Label>& label, std::string_view text) const {
    if (!label) return;
    label->SetEnabled(max >= 0);
    label->SetText(text);
}

void ProgressBarBase::ShowPart(const Ref<Component>& part, bool shown) {
    if (part) part->SetEnabled(shown);
}

}  // namespace Zentha::Components
