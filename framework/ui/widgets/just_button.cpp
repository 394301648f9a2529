/*
 * Adds to a plain button an active state, separate from being enabled, and a scaling effect. An
 * inactive button stays enabled only if it has an inactiveStateAction, so that presses still reach
 * the action while clicks are held back. A press shrinks the button and its related objects, and
 * release, enabling or disabling brings them back, all through ScaleTo.
 */
#include "framework/ui/widgets/just_button.h"

#include <array>
#include <utility>

#include "engine/base/error.h"
#include "engine/render/material.h"

namespace Zentha::Components {
namespace {

constexpr float pressedShare = 0.95f;

Vec2 PivotOf(JustButton::PivotForScale pivot) {
    // The order must match PivotForScale, whose value picks the entry.
    constexpr std::array pivots{Anchor::Bottom,     Anchor::Top,      Anchor::TopLeft,
                                Anchor::BottomLeft, Anchor::TopRight, Anchor::BottomRight,
                                Anchor::Centre};
    return At(pivots, pivot);
}

}  // namespace

Ref<Image> JustButton::Img() {
    if (!mImg) mImg = face.As<Image>();
    return mImg;
}

void JustButton::SetImgMaterial(std::shared_ptr<const Material> material) {
    Img()->material = std::move(material);
}

void JustButton::SetEnable(bool value) {
    active = value;
    SetEnabled(active || inactiveStateAction);
    // With swapped pictures, neither the material nor the scale is touched.
    if (mImgSwapEnabled) {
        Img()->picture = active ? mImgActive : mImgInactive;
    } else if (active) {
        // This removes whatever material the image had, not just the grey one.
        SetImgMaterial(nullptr);
    } else {
        ScaleTo(1);
        if (mGreyMatEnabled) SetImgMaterial(GetGreyMat());
    }
}

void JustButton::SetInactiveStateAction(std::function<void()> action) {
    inactiveStateAction = std::move(action);
    // The same rule as in SetEnable, so the two may be called in either order.
    SetEnabled(active || inactiveStateAction);
}

std::shared_ptr<const Material> JustButton::GetGreyMat() {
    // Made at the first call and then shared by every button.
    static const auto grey = std::make_shared<const Material>(Material{.greyscale = true});
    return grey;
}

void JustButton::RefreshPivot() {
    const Vec2 pivot = PivotOf(mPivotForFX);
    if (face) SetPivot(&FaceRect(), pivot);
    for (const Ref<Rectangle>& related : mRelatedObjects) SetPivot(related.Get(), pivot);
}

void JustButton::SetPivot(Rectangle* rect, Vec2 pivot) {
    if (rect) rect->SetPlacement(rect->GetPlacement().WithPivot(pivot));
}

void JustButton::OnPress(const PointerEvent& event) {
    // The action may replace itself.
    if (const auto action = inactiveStateAction; !active && action) action();
    // The state is read again here, since the action may have called SetEnable.
    if (active) Button::OnPress(event);
    if (!mEnabledFX) return;
    // Stores the current choice and compares the earlier one with it, so pivots are set again only
    // after mPivotForFX has changed.
    if (std::exchange(prePivot, mPivotForFX) != mPivotForFX) RefreshPivot();
    ScaleTo(pressedShare);
}

void JustButton::OnRelease(const PointerEvent& event) {
    Button::OnRelease(event);
    if (mEnabledFX) ScaleTo(1);
}

void JustButton::OnClick(const PointerEvent& event) {
    if (active) Button::OnClick(event);
}

void JustButton::OnEnable() {
    Button::OnEnable();
    if (mEnabledFX) ScaleTo(1);
}

void JustButton::OnStart() {
    Button::OnStart();
    prePivot = mPivotForFX;
    if (mEnabledFX) RefreshPivot();
}

void JustButton::OnDisable() {
    Button::OnDisable();
    // Otherwise a button disabled while pressed could stay shrunk.
    if (mEnabledFX) ScaleTo(1);
}

void JustButton::ScaleTo(float share) {
    // The scale is worked out from mInitialScale and not from the current scale, so repeated
    // presses do not add up: (2, 2) shrinks to (1.9, 1.9) each time.
    const Vec3 scale{mInitialScale * share, 0};
    Object().SetLocalScale(scale);
    for (const Ref<Rectangle>& related : mRelatedObjects) {
        if (related) related->Object().SetLocalScale(scale);
    }
}

}  // namespace Zentha::Components
