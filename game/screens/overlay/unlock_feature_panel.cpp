/*
 * Activates the items whose ids are asked for and stops the scaled clock; hiding the page sets it
 * running again.
 */
#include "game/screens/overlay/unlock_feature_panel.h"

#include <algorithm>

#include "engine/base/error.h"
#include "engine/ui/label.h"

void UnlockFeaturePanel::ShowFeatures(std::string_view msg, std::span<const int> featureIDs) {
    messageTxt->SetText(msg);
    for (const int id : featureIDs) {
        const auto item = std::ranges::find_if(
            features, [id](const Ref<FeatureItem>& feature) { return feature->id == id; });
        if (item == features.end()) throw Error("The unlock notice has no item {}.", id);
        (*item)->Object().SetActive(true);
    }
    // Comes last, so that an unknown id throws before the game has been stopped.
    Clock::SetScale(0);
}

void UnlockFeaturePanel::OnHide() {
    Page::OnHide();
    Clock::SetScale(1);
}
