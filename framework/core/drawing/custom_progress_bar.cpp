/*
 * Keeps a bar's fill in the x scale of its value sprite, so there is no second number to hold in
 * step. Reading and writing both reach that sprite through `ValueSprite`, which remembers what it
 * finds.
 */
#include "framework/core/drawing/custom_progress_bar.h"

#include "engine/base/math.h"

namespace Zentha::Common {

float CustomProgressBar::FillAmount() const { return ValueSprite().Object().LocalScale().x; }

void CustomProgressBar::SetFillAmount(float value) {
    SceneObject& fill = ValueSprite().Object();
    // Only x changes; the y and z scales carry the bar's thickness and are passed back as they
    // were.
    fill.SetLocalScale({ClampToUnit(value), fill.LocalScale().y, fill.LocalScale().z});
}

WorldSprite& CustomProgressBar::ValueSprite() const {
    if (sprProgressBarValue) return *sprProgressBarValue;
    for (const SceneObject* child : Object().Children()) {
        // An inactive child leaves the reference empty, so the search goes on to the next one.
        if (child->IsActive()) sprProgressBarValue = child->FindBelow<WorldSprite>();
        if (sprProgressBarValue) break;
    }
    return *sprProgressBarValue;
}

}  // namespace Zentha::Common
