/*
 * Keeps a bar's two text layers in step: both get the same string and visibility, and the second
 * takes its size and place from the first. Validation looks for the first layer below the fill
 * image if none is set. Later changes of the fill, and frames while the component is enabled, only
 * repeat the placing.
 */
#include "framework/ui/bars/progress_text_bar.h"

namespace Zentha::Components {

void ProgressTextBar::Active(bool shown) {
    ProgressBarBase::Active(shown);
    ShowPart(txtProgessValueLayer1, shown);
    ShowPart(txtProgessValueLayer2, shown);
}

void ProgressTextBar::Validate() {
    ProgressBarBase::Validate();
    if (!txtProgessValueLayer1) {
        txtProgessValueLayer1 = imgProgressValue->Object().FindBelow<Label>();
    }
    if (!txtProgessValueLayer1 || !txtProgessValueLayer2) return;
    txtProgessValueLayer2->Rect().SetSize(txtProgessValueLayer1->Rect().Size());
    txtProgessValueLayer2->Object().SetPosition(txtProgessValueLayer1->Position());
}

void ProgressTextBar::FillBar(float share) {
    ProgressBarBase::FillBar(share);
    AlignLayers();
}

void ProgressTextBar::SetProgressDisplay() {
    const std::string text = isTimeCountdown ? CountdownText() : RatioText();
    ShowProgress(txtProgessValueLayer1, text);
    ShowProgress(txtProgessValueLayer2, text);
}

void ProgressTextBar::AlignLayers() {
    const Ref<Label>& first = txtProgessValueLayer1;
    const Ref<Label>& second = txtProgessValueLayer2;
    // Enabled only while there is something to align, and FillBar makes the same test again, so
    // the component can come back on.
    SetEnabled(fillByBarWidth && first && second && second != first && second != txtRank);
    if (IsEnabled()) second->Object().SetPosition(first->Position());
}

}  // namespace Zentha::Components
