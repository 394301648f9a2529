#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "engine/base/color.h"
#include "engine/base/math.h"
#include "engine/render/frustum.h"
#include "engine/scene/component.h"

inline namespace engine {

class Picture;

/// Shows the world along its object's forward axis, on the screen or in a picture.
class Camera : public Component {
public:
    float fieldOfView = 60;  ///< From the bottom of the view to its top, in degrees.

    /// Above 0, the view has no perspective and shows this many units from bottom to top.
    float flatHeight = 0;

    /// A view narrower than this width-to-height ratio shows more above and below instead of
    /// losing its sides.
    float narrowestAspect = 0;

    float nearDistance = 0.3f;
    float farDistance = 1000;

    /// One bit for each layer that it shows.
    std::uint32_t layers = ~0u;

    /// `Colors::Clear` keeps what earlier cameras drew, and leaves a target see-through.
    Color background = Colors::Clear;

    /// Cameras draw from the lowest order to the highest.
    int order = 0;

    /// From `Picture::CreateTarget`. The camera then draws only while that picture is shown.
    std::shared_ptr<Picture> target;

    /// The running camera of the lowest order that draws on the screen, or null.
    static Camera* Main();
    static std::span<Camera* const> Running();

    /// The size of the screen or of the target, in pixels.
    Vec2 ViewSize() const;
    Mat4 WorldToClip() const;
    Frustum ViewFrustum() const { return Frustum::Of(WorldToClip()); }
    bool ShowsLayer(int layer) const { return (layers >> layer & 1) != 0; }

    /// Pixels from the bottom left; z is the distance ahead of the camera.
    Vec3 ToScreen(Vec3 worldPoint) const;

    /// The same, with x and y running from 0 to 1 across the view.
    Vec3 ToViewport(Vec3 worldPoint) const;

    /// The inverse of `ToScreen`.
    Vec3 FromScreen(Vec3 screenPoint) const;

    /// Starts on the near plane.
    Ray RayThrough(Vec2 screenPoint) const;

private:
    void OnEnable() override;
    void OnDisable() override;

    /// Half of what the view spans at that distance ahead.
    Vec2 HalfSpanAt(float distance) const;
};

}  // namespace engine
