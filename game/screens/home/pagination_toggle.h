#pragma once

#include "engine/motion/ease.h"
#include "engine/scene/component.h"

inline namespace engine {
class Toggle;
}

/// Animates one tab of the menu's bar: its icon rises, and the bar's indicator slides over to it.
class PaginationToggle : public Component {
public:
    static constexpr float animateTime = 0.2f;

    Ease openEase = Ease::BounceIn;
    Ease closeEase = Ease::BounceOut;
    Ref<Toggle> triggerToggle;  ///< Its face is an image.
    Ref<SceneObject> iconTF;
    Ref<SceneObject> indicatorTF;  ///< Shared by all the tabs.

    void OnToggleChangeState(bool state) { state ? OnOpen() : OnClose(); }
    virtual void OnOpen() { AnimateOpenEffect(); }
    virtual void OnClose() { AnimateCloseEffect(); }

private:
    void OnCreate() override;

    void AnimateOpenEffect();
    void AnimateCloseEffect();
};
