#pragma once

#include "engine/ui/label.h"
#include "framework/ui/widgets/just_button.h"

namespace Zentha::Components {

/// A button with a label.
class SimpleButton : public JustButton {
public:
    Ref<Label> mLabel;

    /// Without `mLabel`, the first label below the button, which is looked for only once.
    Ref<Label> GetLabel();

private:
    bool searched = false;
};

/// A button whose label can change colour with its state.
class SimpleRichTextButton : public SimpleButton {
public:
    bool mFontColorSwap = false;
    Color mFontColorActive;
    Color mFontColorInactive;

    Ref<Label> LabelRichText() { return GetLabel(); }

    void SetEnable(bool value) override;
};

}  // namespace Zentha::Components
