/*
 * Draws the badge's amount, icon and fill; `state` must be set before `SetAmount`, which reads it.
 */
#include "game/battle/houses/house_trainning_ui.h"

#include <utility>

#include "engine/base/error.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/battle/field/canvas_extension.h"

void HouseTrainningUI::SetAmount(int value) {
    amount = value;
    tf->SetActive(amount > 0);
    // During an upgrade the amount only keeps the badge visible, so the number is hidden.
    textObject->SetActive(state != HouseTrainningState::Upgrade);
    SetIcon(At(icons, state));
    amountText->SetNumber(amount);
}

void HouseTrainningUI::UpdateFill(float fraction) {
    fillImage->SetFill(fraction);
    // Without a main camera the badge keeps its direction.
    if (const Camera* camera = Camera::Main()) CanvasExtension::LookAtCamera(*tf, camera->Object());
}

void HouseTrainningUI::SetIcon(std::shared_ptr<Picture> picture) {
    iconImage->picture = std::move(picture);
}
