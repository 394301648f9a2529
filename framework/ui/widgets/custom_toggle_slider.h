#pragma once

#include <vector>

#include "engine/ui/label.h"
#include "engine/ui/toggle.h"

namespace Zentha::Components {

/// A toggle drawn as a knob with two places.
class CustomToggleSlider : public Toggle {
public:
    Ref<Label> txtLabel;
    Ref<Rectangle> toggleTransform;  ///< The knob.
    Vec2 onPosition{0};
    Vec2 offPosition{0};

    bool enableOnOffContent = false;
    std::vector<Ref<SceneObject>> onObjects;
    std::vector<Ref<SceneObject>> offObjects;

    /// Colours the knob's image.
    bool enableOnOffColor = false;
    Color onColor;
    Color offColor;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Refresh();

    ListenerId listener{};
};

}  // namespace Zentha::Components
