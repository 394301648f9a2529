#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace Zentha::Components {

/// A button that shrinks while pressed, and that can look inactive yet still hear of presses.
class JustButton : public Button {
public:
    enum class PivotForScale { Bot, Top, TopLeft, BotLeft, TopRight, BotRight, Center };

    /// The scaling below stands in for the squash of a plain control.
    JustButton() { pressedScale = 1; }

    PivotForScale mPivotForFX = PivotForScale::Bot;
    bool mEnabledFX = true;
    Ref<Image> mImg;                              ///< The face, unless set.
    std::vector<Ref<Rectangle>> mRelatedObjects;  ///< Scaled together with the button.
    Vec2 mInitialScale{1};
    bool mGreyMatEnabled = true;

    /// Shows the state by these two pictures instead of by greying.
    bool mImgSwapEnabled = false;
    std::shared_ptr<Picture> mImgActive;
    std::shared_ptr<Picture> mImgInactive;

    Ref<Image> Img();
    std::shared_ptr<const Material> ImgMaterial() { return Img()->material; }
    void SetImgMaterial(std::shared_ptr<const Material> material);
    Rectangle& FaceRect() const { return face->Rect(); }
    const std::vector<Ref<Rectangle>>& RelatedObjects() const { return mRelatedObjects; }

    virtual void SetEnable(bool value);
    bool Enabled() const { return IsEnabled() && active; }

    /// Called when the inactive button is pressed. If it makes the button active, the press counts.
    virtual void SetInactiveStateAction(std::function<void()> action);

    void EnableGrey(bool value) { mGreyMatEnabled = value; }
    static std::shared_ptr<const Material> GetGreyMat();

    /// Gives the face and the related objects the pivot `mPivotForFX`.
    void RefreshPivot();

    /// Changes a pivot without moving the rectangle. A missing rectangle is ignored.
    static void SetPivot(Rectangle* rect, Vec2 pivot);

    void OnPress(const PointerEvent& event) override;
    void OnRelease(const PointerEvent& event) override;
    void OnClick(const PointerEvent& event) override;

protected:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

private:
    void ScaleTo(float share);

    PivotForScale prePivot = PivotForScale::Bot;
    std::function<void()> inactiveStateAction;
    bool active = true;
};

}  // namespace Zentha::Components
