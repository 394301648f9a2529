#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/motion/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/toggle.h"

namespace Zentha::Components {

/// A tab with an on and an off look, which draws the highlight of a `CustomToggleGroup` to itself.
/// Contents and the picture change at once; sizes and colours glide.
class CustomToggleTab : public Toggle {
public:
    Ref<Image> imgBackground;
    Ref<Label> txtLabel;                       ///< Optional.
    std::vector<Ref<Label>> additionalLabels;  ///< Coloured and sized like `txtLabel`.
    std::vector<Ref<Rectangle>> contentsInActive;
    std::vector<Ref<Rectangle>> contentsInDeactive;

    bool enableBgSpriteSwitch = false;
    std::shared_ptr<Picture> sptActiveBackground;
    std::shared_ptr<Picture> sptInactiveBackground;

    bool enableBgColorSwitch = false;
    Color colorActiveBackground;
    Color colorInactiveBackground;

    bool enableTextColorSwitch = false;
    Color colorActiveText;
    Color colorInactiveText;

    bool enableSizeSwitch = false;
    Vec2 sizeActive{0};
    Vec2 sizeDeactive{0};

    bool enableFontSizeSwitch = false;
    float fontSizeActive = 0;
    float fontSizeInactive = 0;

    float tweenTime = 0.5f;

    /// A locked tab answers a click with `OnClickOnLock` and stays as it is.
    bool isLocked = false;
    std::function<void()> OnClickOnLock;

    void OnClick(const PointerEvent& event) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    /// The part of a look that can glide.
    struct Look {
        Vec2 size;
        Color background;
        Color text;
        float fontSize;
    };

    void Refresh(float seconds);
    void SwitchContents();
    Look WantedLook() const;
    void Wear(const Look& look);

    Look worn{};
    Transient<Tween> glide;
    ListenerId listener{};
};

}  // namespace Zentha::Components
