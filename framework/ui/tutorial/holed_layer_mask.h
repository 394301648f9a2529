#pragma once

#include <functional>
#include <memory>

#include "engine/base/transient.h"
#include "engine/motion/tween.h"
#include "engine/ui/image.h"

inline namespace engine {
class WorldSprite;
}

namespace Zentha::Components {

/// Dims the screen but for one hole, through which the player sees and presses a single thing.
///
/// The hole is anchored to the container's centre and each border to its own edge. Every focus
/// switches the overlay on, and a hole stays on its target when that moves or the window changes.
class HoledLayerMask : public Component {
public:
    using Callback = std::function<void()>;

    Ref<Rectangle> rectContainer;
    Ref<Rectangle> rectHole;  ///< Has an image, which takes presses while the hole shrinks.
    Ref<Rectangle> rectBorderLeft;
    Ref<Rectangle> rectBorderRight;
    Ref<Rectangle> rectBorderTop;
    Ref<Rectangle> rectBorderBot;
    Ref<SceneObject> handGO;  ///< Shown once a focus has settled.
    Ref<Camera> camera;       ///< Sees the scene objects; the main camera unless set.

    void Init() { Active(false); }

    /// Either way, a focus that has not settled yet never calls back.
    void Active(bool value);

    /// Shrinks the hole onto a control, in real time, then shows the hand and calls back.
    void FocusToTarget(Rectangle& target, float time, Callback callback = {});

    /// The same for a place in the world. Only the size of `rect` counts; it and the offsets are in
    /// canvas units.
    void ForcusToSceneObject(SceneObject& target, float time, const Area& rect,
                             Callback callback = {}, float offsetX = 0, float offsetY = 0);

    // These leave the hand hidden.

    /// Without `postChecking` the hole stays where it is put, even if the control is placed later.
    void FocusToTargetImmediately(Rectangle& target, bool postChecking = true);

    /// Onto a sprite, widened by `offset`; without one, a hole of that size at `posTarget`.
    void FocusToTargetImmediately(const WorldSprite* target, Vec3 posTarget,
                                  const Rectangle& mainCanvas, const Camera* worldCamera,
                                  Vec2 offset);

    /// Onto a rectangle that stands in the world.
    void FocusToTargetImmediately(const Rectangle& target, const Rectangle& mainCanvas,
                                  const Camera* worldCamera, Vec2 offset);

    void CreateHoleImmediately(Vec3 position, Vec2 sizeDelta);

    /// From the canvas's centre, as seen by the given camera or else the main one.
    static Vec2 WorldToCanvas(const Rectangle& mainCanvas, Vec3 worldPosition,
                              const Camera* worldCamera = nullptr);

    /// Gives the hole a picture's outline, by dimming it wherever that picture is clear.
    void CreateHoleFromSprite(const std::shared_ptr<Picture>& spriteToClone);
    void ClearSpriteMask();

    Rectangle& GetHoleTransform() const { return *rectHole; }

    /// On, and no longer shrinking.
    bool IsSettled() const { return IsRunning() && !shrink->Exists(); }

private:
    void OnEnable() override;
    void OnLateFrame() override { Fit(); }

    Image& HoleImage() const { return rectHole->Object().Get<Image>(); }

    /// Switches the overlay on with a hole that is tied to nothing and lets presses through.
    void Open();
    void OpenAt(Vec2 canvasPoint, Vec2 size);
    void Shrink(Vec2 from, Vec2 to, float time, Callback callback);
    void Settle(const Callback& callback);

    void Fit();
    void FollowTarget();
    void FitBorders();

    Ref<Rectangle> currentTarget;
    bool followsControl = false;
    Ref<SceneObject> sceneTarget;
    Vec2 sceneOffset{0};
    Transient<Tween> shrink;
};

}  // namespace Zentha::Components
