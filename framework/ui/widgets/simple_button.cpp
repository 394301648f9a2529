/*
 * Finds a button's label on demand and, for the rich text button, colours it to match the state
 * given to SetEnable.
 */
#include "framework/ui/widgets/simple_button.h"

#include <utility>

namespace Zentha::Components {

Ref<Label> SimpleButton::GetLabel() {
    // The search is marked as done even if it finds nothing, so later calls do not repeat it.
    if (!mLabel && !std::exchange(searched, true)) mLabel = Object().FindBelow<Label>();
    return mLabel;
}

void SimpleRichTextButton::SetEnable(bool value) {
    SimpleButton::SetEnable(value);
    if (mFontColorSwap) LabelRichText()->color = value ? mFontColorActive : mFontColorInactive;
}

}  // namespace Zentha::Components
