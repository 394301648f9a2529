#pragma once

#include <span>

#include "engine/render/drawable.h"
#include "engine/ui/rectangle.h"

inline namespace engine {

class Camera;

enum class CanvasMode {
    Overlay,       ///< Covers the screen, over everything. A world position is a screen pixel.
    BeforeCamera,  ///< Fills a camera's view at a distance, so that nearer things hide it.
    World,         ///< Stands in the world like any object, at the size of its rectangle.
};

/// The root of a tree of interface. A canvas inside another takes that one's mode and camera, and
/// is drawn in its place in the tree unless it has `ownOrder`. A higher `sortingOrder` lies on top;
/// among equals, the canvas whose object was made later.
class Canvas final : public Drawable {
public:
    explicit Canvas(CanvasMode mode = CanvasMode::Overlay) : mode(mode) {}

    CanvasMode mode;
    bool ownOrder = false;
    Ref<Camera> camera;    ///< The main camera when none is set.
    float distance = 100;  ///< From the camera, in the mode `BeforeCamera`.

    /// The running canvases that have a place of their own in the order, the topmost first.
    static std::span<Canvas* const> FromTheTop();

    Rectangle& Rect() const { return Rectangle::Of(Object()); }

    /// The outermost canvas that this one lies in, or this one.
    const Canvas& Root() const;

    /// What it is seen through; null for an overlay.
    Camera* ViewCamera() const;

    /// The pixels that it covers, and how many of them make one unit.
    Area PixelArea() const;
    float Scale() const;

    /// Fits a root canvas to the screen. It happens by itself when enabled and in every frame.
    void Fit();

    /// Whether it has a place of its own in the order of canvases.
    bool IsSorted() const { return ownOrder || &Root() == this; }

    void AddWorldQuads(QuadBatch& batch, const Camera& viewer) override;
    void AddScreenQuads(QuadBatch& batch) override;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
