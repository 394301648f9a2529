#pragma once

#include <memory>

#include "engine/base/transient.h"
#include "engine/ui/pointer.h"
#include "engine/ui/visual.h"

inline namespace engine {

class Picture;

/// The base of buttons, toggles, sliders and fields. While pressed, it and all below it are drawn
/// smaller and darker; that changes neither the object's scale nor its touch area.
///
/// A subclass that overrides `OnEnable`, `OnStart` or `OnDisable` calls its base's.
class Control : public Widget, public PressHandler {
public:
    Ref<Visual> face;  ///< The visual that stands for the control.
    float pressedScale = 0.93f;
    Color pressedTint{0.86f, 0.86f, 0.86f};
    bool greyWhenUnusable = true;

    /// Looks for the control's owner to show on its face.
    std::shared_ptr<Picture> selectedPicture;
    std::shared_ptr<Picture> disabledPicture;

    /// An unusable control still catches presses, but ignores them. Groups above it count too.
    bool IsUsable() const;
    void SetUsable(bool value) { usable = value; }

    bool IsPressed() const { return press->down; }

    void OnPress(const PointerEvent& event) override;
    void OnRelease(const PointerEvent& event) override;
    void Shade(Shading& shading) const override;

protected:
    /// A press has chosen this control.
    virtual void OnSelect() {}
    void OnDisable() override;

private:
    struct Press {
        bool down = false;
        double changedAt = -1;
    };

    float PressDepth() const;

    Transient<Press> press;
    bool usable = true;
};

}  // namespace engine
