#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"

inline namespace engine {

class Camera;
class QuadBatch;
struct Frustum;
struct PlacedModel;

/// A component that adds something to each drawn frame while it runs. The `Add` calls come only
/// when a frame is drawn, so they must change nothing that the game can see.
///
/// Models come first, then the world's quads by sorting order and from far to near, then the
/// screen's quads by sorting order.
class Drawable : public Component {
public:
    /// Higher is drawn later, and so on top among things that do not hide each other by depth.
    int sortingOrder = 0;

    /// Whether its quads in the world show even behind models.
    bool overEverything = false;

    static std::span<Drawable* const> Running();

    virtual void AddModels(std::vector<PlacedModel>& /*models*/, const Frustum& /*view*/) {}

    /// For each camera that shows the object's layer. The batch's space is the world.
    virtual void AddWorldQuads(QuadBatch& /*batch*/, const Camera& /*camera*/) {}

    /// Once a frame, over all cameras. The batch's space is the screen's pixels.
    virtual void AddScreenQuads(QuadBatch& /*batch*/) {}

protected:
    /// An override must call these.
    void OnEnable() override;
    void OnDisable() override;

private:
    std::size_t place = 0;  // In the running list; set anew whenever it is enabled.
};

/// A drawable with a place and a size in the world. `SetEnabled` shows and hides it.
class Renderer : public Drawable {
public:
    Box WorldBounds() const;

    /// Whether it runs and lies in some camera's view, drawn or not.
    bool IsVisible() const;

protected:
    virtual Box LocalBounds() const = 0;

    /// The object's world matrix with the camera's rotation in place of its own.
    Mat4 MatrixFacing(const Camera& camera) const;
};

}  // namespace engine
