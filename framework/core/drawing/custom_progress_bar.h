#pragma once

#include "engine/base/color.h"
#include "engine/render/world_sprite.h"

namespace Zentha::Common {

/// A bar in the world: a background sprite, and below it a sprite whose x scale is the fill. That
/// sprite's pivot decides from which side the bar grows.
class CustomProgressBar {
public:
    float FillAmount() const;

    /// Clamped to [0, 1].
    void SetFillAmount(float value);

    Color BgColor() const { return sprProgressBar->color; }
    void SetBgColor(Color value) { sprProgressBar->color = value; }
    Color ValueColor() const { return ValueSprite().color; }
    void SetValueColor(Color value) { ValueSprite().color = value; }

    /// The background's object, which places and shows the whole bar.
    SceneObject& Object() const { return sprProgressBar->Object(); }
    void SetActive(bool value) { Object().SetActive(value); }

    Ref<WorldSprite> sprProgressBar;

    /// If it is not set, the first active sprite below the background is taken on first use.
    mutable Ref<WorldSprite> sprProgressBarValue;

private:
    WorldSprite& ValueSprite() const;
};

}  // namespace Zentha::Common
