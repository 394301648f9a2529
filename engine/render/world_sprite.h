#pragma once

#include <memory>

#include "engine/base/color.h"
#include "engine/render/drawable.h"

inline namespace engine {

class Picture;

/// A picture in its object's x-y plane, seen from both sides and read along the forward axis.
/// Turn the object 90 degrees about x to lay it on the ground.
class WorldSprite : public Renderer {
public:
    std::shared_ptr<Picture> picture;  ///< None is a plain rectangle.
    Color color;
    Vec2 size{1};      ///< In the object's units.
    Vec2 pivot{0.5f};  ///< The point of the sprite that sits on the object.

    /// Above 0 the picture is sliced, and each pixel of its borders covers this many units.
    float borderScale = 0;

    float glow = 0;  ///< See `QuadLook::glow`.
    bool facesCamera = false;

    void AddWorldQuads(QuadBatch& batch, const Camera& camera) override;

private:
    Box LocalBounds() const override;
};

}  // namespace engine
