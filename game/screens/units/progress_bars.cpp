/*
 * Draws progress as stars or as a filled bar with a count, then lets the base class announce a
 * full one.
 */
#include "game/screens/units/progress_bars.h"

#include <algorithm>

#include "engine/base/error.h"
#include "engine/base/text.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

void EvolveProgressBarUI::UpdateProgress(int value, int maxValue) {
    // Runs to the larger number, so stars left lit earlier go dark: 2 of 5 lights two and clears
    // three.
    for (int i = 0; i < std::max(value, maxValue); ++i) At(starts, i)->SetActive(i < value);
    BaseProgress::UpdateProgress(value, maxValue);
}

void LevelProgessBarUI::UpdateProgress(int value, int maxValue) {
    ShowCardProgress(*fill, *number, value, maxValue);
    BaseProgress::UpdateProgress(value, maxValue);
    if (fullNotice) fullNotice->SetActive(value >= maxValue);
}

void ShowCardProgress(Image& fill, Label& number, int cards, int needed) {
    number.SetText(Format("{0}/{1}", cards, needed));
    // The comparison also keeps a need of zero away from the division.
    fill.SetFill(cards >= needed ? 1 : static_cast<float>(cards) / static_cast<float>(needed));
}
