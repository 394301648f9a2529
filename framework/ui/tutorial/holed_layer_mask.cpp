/*
 * Leaves a hole in a dimmed screen by fitting four borders round one rectangle. Each focus goes
 * through `Open`, which ends the previous shrink and unties the scene target, and then ties the
 * new target and sets the size. A timed focus continues in `Shrink` and ends in `Settle`, while an
 * immediate one fits the borders at once. After that `Fit` runs on every late frame, moving the
 * hole with its target first and the borders second, since they are derived from the hole.
 */
#include "framework/ui/tutorial/holed_layer_mask.h"

#include <exception>
#include <utility>

#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/render/camera.h"
#include "engine/render/picture.h"
#include "engine/render/world_sprite.h"

namespace Zentha::Components {
namespace {

/// A hole onto a control starts this many times as large.
constexpr float controlZoom = 10;
// Added only to the size set before the tween runs; the tween itself starts from the size without
// it.
constexpr float startMargin = 5;
constexpr float canvasUnitsPerWorldUnit = 100;

const Camera& OrMain(const Camera* camera) {
    if (!camera) camera = Camera::Main();
    if (!camera) throw Error("There is no camera to focus through.");
    return *camera;
}

std::shared_ptr<Picture> NegativeOf(const std::shared_ptr<Picture>& picture) {
    if (!picture) throw Error("There is no picture to shape the hole from.");
    Bitmap bitmap = picture->ReadPixels();
    // Any alpha above zero counts as part of the shape, soft edges included. The clear pixels turn
    // white so that the image's colour can tint them.
    for (Pixel& pixel : bitmap.Pixels())
        pixel = pixel.a == 0 ? Pixel::From(Colors::White) : Pixel{};
    return Picture::Create(std::move(bitmap), picture->Borders());
}

}  // namespace

void HoledLayerMask::Active(bool value) {
    // Switching on kills the tween too, so a focus has to call `Open` before `Shrink`, not after
    // it.
    shrink->Kill();
    SetEnabled(value);
    Object().SetActive(value);
    handGO->SetActive(!value);
}

void HoledLayerMask::FocusToTarget(Rectangle& target, float time, Callback callback) {
    FocusToTargetImmediately(target);
    // A control of 80 by 40 starts with a hole of 800 by 400, which then shrinks to 80 by 40.
    const Vec2 from = target.Size() * controlZoom;
    rectHole->SetSizeDelta(from + startMargin);
    Shrink(from, target.Size(), time, std::move(callback));
}

void HoledLayerMask::ForcusToSceneObject(SceneObject& target, float time, const Area& rect,
                                         Callback callback, float offsetX, float offsetY) {
    // This comes first because it clears `sceneTarget`. The control is dropped as well, or
    // `FollowTarget` would give the hole that control's size once the tween is gone.
    Open();
    currentTarget = nullptr;
    sceneTarget = target;
    sceneOffset = {offsetX, offsetY};
    rectHole->SetSizeDelta(rectContainer->Size());
    Shrink(rectContainer->Size(), rect.Size(), time, std::move(callback));
}

void HoledLayerMask::FocusToTargetImmediately(Rectangle& target, bool postChecking) {
    CreateHoleImmediately(target.WorldCentre(), target.Size());
    // Set after the hole is made, since `Open` resets `followsControl` on the way.
    currentTarget = target;
    followsControl = postChecking;
}

void HoledLayerMask::FocusToTargetImmediately(const WorldSprite* target, Vec3 posTarget,
                                              const Rectangle& mainCanvas,
                                              const Camera* worldCamera, Vec2 offset) {
    if (!target) return OpenAt(WorldToCanvas(mainCanvas, posTarget, worldCamera), offset);
    // A sprite of size 0.5 at scale 2 covers one world unit, which makes 100 canvas units before
    // the offset.
    const Vec2 size = Vec2(target->Object().WorldScale()) * target->size;
    OpenAt(WorldToCanvas(mainCanvas, target->Position(), worldCamera),
           size * canvasUnitsPerWorldUnit + offset);
}

void HoledLayerMask::FocusToTargetImmediately(const Rectangle& target, const Rectangle& mainCanvas,
                                              const Camera* worldCamera, Vec2 offset) {
    OpenAt(WorldToCanvas(mainCanvas, target.Position(), worldCamera),
           Vec2(target.Object().WorldScale()) + offset);
}

void HoledLayerMask::CreateHoleImmediately(Vec3 position, Vec2 sizeDelta) {
    Open();
    rectHole->Object().SetPosition(position);
    rectHole->SetSizeDelta(sizeDelta);
    FitBorders();
}

Vec2 HoledLayerMask::WorldToCanvas(const Rectangle& mainCanvas, Vec3 worldPosition,
                                   const Camera* worldCamera) {
    // The viewport runs from 0 to 1, so half is taken off to measure from the centre. On a canvas
    // of 800 by 600, the viewport point (0.75, 0.5) becomes (200, 0).
    return (Vec2(OrMain(worldCamera).ToViewport(worldPosition)) - 0.5f) * mainCanvas.Size();
}

void HoledLayerMask::CreateHoleFromSprite(const std::shared_ptr<Picture>& spriteToClone) {
    try {
        Image& image = HoleImage();
        image.picture = NegativeOf(spriteToClone);
        // The borders' own colour, so that the dimmed part of the hole blends in with them.
        image.color = rectBorderLeft->Object().Get<Image>().color;
        image.sliced = image.picture->Borders() != SliceBorders{};
    } catch (const std::exception& failure) {
        // This also drops an earlier shape, so a failed call leaves a plain rectangular hole.
        ClearSpriteMask();
        Log::Error(failure.what());
    }
}

void HoledLayerMask::ClearSpriteMask() {
    HoleImage().picture = nullptr;
    HoleImage().color = Colors::Clear;
}

void HoledLayerMask::OnEnable() {
    // With its pivot on the edge it is anchored to, a border grows inwards when `FitBorders` sizes
    // it.
    rectBorderTop->SetPivot(Anchor::Top);
    rectBorderBot->SetPivot(Anchor::Bottom);
    rectBorderLeft->SetPivot(Anchor::Left);
    rectBorderRight->SetPivot(Anchor::Right);
}

void HoledLayerMask::Open() {
    Active(true);
    followsControl = false;
    sceneTarget = nullptr;
    HoleImage().takesPresses = false;
}

void HoledLayerMask::OpenAt(Vec2 canvasPoint, Vec2 size) {
    Open();
    rectHole->Object().SetLocalPosition({canvasPoint, 0});
    rectHole->SetSizeDelta(size);
    FitBorders();
}

void HoledLayerMask::Shrink(Vec2 from, Vec2 to, float time, Callback callback) {
    // Without a duration there is no tween, and the callback runs before this returns.
    if (time <= 0) {
        rectHole->SetSizeDelta(to);
        return Settle(callback);
    }
    HoleImage().takesPresses = true;
    *shrink =
        Tween::Between(*this, from, to, time, [this](Vec2 size) { rectHole->SetSizeDelta(size); })
            .InRealTime()
            .WhenDone([this, callback = std::move(callback)] { Settle(callback); });
    Fit();
}

void HoledLayerMask::Settle(const Callback& callback) {
    *shrink = {};
    // With `shrink` emptied above, `FollowTarget` may now give the hole the control's current
    // size.
    Fit();
    HoleImage().takesPresses = false;
    handGO->SetActive(true);
    // Last, so that a callback which starts another focus is not undone by the steps above.
    if (callback) callback();
}

void HoledLayerMask::Fit() {
    FollowTarget();
    FitBorders();
}

void HoledLayerMask::FollowTarget() {
    SceneObject& hole = rectHole->Object();
    if (sceneTarget) {
        // The position is set anew each time before the offset is added, so the offset does not
        // pile up from frame to frame.
        hole.SetPosition({Vec2(OrMain(camera.Get()).ToScreen(sceneTarget->Position())), 0});
        rectHole->SetAnchoredPosition(rectHole->AnchoredPosition() + sceneOffset);
    }
    if (!currentTarget) return;
    if (followsControl) hole.SetPosition(currentTarget->WorldCentre());
    // While the tween exists, it alone decides the size. Afterwards the size follows the control
    // even when the position does not.
    if (!shrink->Exists()) {
        rectHole->SetSizeDelta(currentTarget->Size() * Vec2(currentTarget->Object().LocalScale()));
    }
}

void HoledLayerMask::FitBorders() {
    const Vec2 centre = rectHole->AnchoredPosition();
    const Vec2 size = rectHole->Size();
    // In a container of 800 by 600, a hole of 200 by 100 centred on (50, -20) has a slack of (300,
    // 250). That leaves 350 on the left, 250 on the right, 230 below and 270 above. A hole that
    // reaches past an edge gets a border of zero there.
    const Vec2 slack = (rectContainer->Size() - size) / 2.0f;
    const Vec2 before = glm::max(slack + centre, 0.0f);
    const Vec2 after = glm::max(slack - centre, 0.0f);

    rectBorderTop->SetSize({rectContainer->Width(), after.y});
    rectBorderBot->SetSize({rectContainer->Width(), before.y});
    rectBorderLeft->SetSize({before.x, size.y});
    rectBorderRight->SetSize({after.x, size.y});
    // The side borders are only as tall as the hole, so they have to move up and down with it.
    for (Rectangle* side : {&*rectBorderLeft, &*rectBorderRight}) {
        side->SetAnchoredPosition({side->AnchoredPosition().x, centre.y});
    }
}

}  // namespace Zentha::Components
