/*
 * Keeps each engine's enabled canvases in one list, fits them to their view and ranks them for
 * whoever needs the topmost first. Enabling adds a canvas to the list and disabling removes it.
 * Nested canvases defer to their root for mode, camera and scale, and those without an order of
 * their own are left for the parent's drawing to reach.
 */
#include "engine/ui/canvas.h"

#include <algorithm>
#include <tuple>
#include <vector>

#include "engine/host/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/engine.h"
#include "engine/ui/draw_canvas.h"
#include "engine/ui/pointer_router.h"
#include "engine/ui/scaler.h"

inline namespace engine {
namespace {

/// The first canvas starts the interface's work in the frame loop.
struct Canvases {
    Canvases() {
        Engine& loop = Engine::Current();
        // Canvases are fitted in the Input phase and again in Present, which picks up a camera or
        // screen size that changed in between.
        loop.During(Phase::Input, [this] { FitAll(); });
        loop.During(Phase::Pointer, [this] { router.Route(); });
        loop.During(Phase::Present, [this] { FitAll(); });
    }

    void FitAll() const {
        for (Canvas* canvas : running) canvas->Fit();
    }

    // Raw pointers, in the order of enabling; OnDisable must take each one out.
    std::vector<Canvas*> running;
    // Room that FromTheTop reuses, so that it need not allocate a list for every call.
    std::vector<Canvas*> sorted;
    PointerRouter router;
};

// Compares the overlay flag first, then the sorting order, then the object's id. An overlay of
// order 0 thus outranks a world canvas of order 50. The mode is the root's, but the order is the
// canvas's own.
auto RankOf(const Canvas* canvas) {
    return std::tuple(canvas->Root().mode == CanvasMode::Overlay, canvas->sortingOrder,
                      canvas->Object().InstanceId());
}

/// Leaves an unchanged object alone, since moving it marks every object below it.
void Pose(SceneObject& object, Vec3 position, Quat rotation, float scale) {
    if (object.Position() != position) object.SetPosition(position);
    if (object.Rotation() != rotation) object.SetRotation(rotation);
    if (object.LocalScale() != Vec3(scale)) object.SetLocalScale(Vec3(scale));
}

}  // namespace

// The span views a shared list that the next call rebuilds, so use it at once and don't keep it.
std::span<Canvas* const> Canvas::FromTheTop() {
    auto& [running, sorted, router] = EngineLocal<Canvases>();
    sorted.clear();
    std::ranges::copy_if(running, std::back_inserter(sorted), &Canvas::IsSorted);
    std::ranges::sort(sorted, std::greater{}, RankOf);
    return sorted;
}

const Canvas& Canvas::Root() const {
    const SceneObject* parent = Object().Parent();
    const auto* outer = parent ? parent->FindAbove<Canvas>() : nullptr;
    return outer ? outer->Root() : *this;
}

Camera* Canvas::ViewCamera() const {
    const Canvas& root = Root();
    if (root.mode == CanvasMode::Overlay) return nullptr;
    return root.camera ? root.camera.Get() : Camera::Main();
}

Area Canvas::PixelArea() const {
    const Camera* viewer = ViewCamera();
    return {{0, 0}, viewer ? viewer->ViewSize() : Screen::Size()};
}

float Canvas::Scale() const {
    const auto* scaler = Root().Object().Find<Scaler>();
    // Without an enabled scaler on the root, one unit is one pixel.
    return scaler && scaler->IsEnabled() ? scaler->ScaleFor(PixelArea().Size()) : 1;
}

void Canvas::Fit() {
    // World canvases and nested ones keep the size and pose they were given.
    if (mode == CanvasMode::World || &Root() != this) return;
    const Area pixels = PixelArea();
    // An empty view, of no use for a size, leaves the last fit standing.
    if (IsEmpty(pixels)) return;
    const float scale = Scale();
    // The size in units is pixels over scale: 2160 by 3840 pixels at scale 2 give 1080 by 1920.
    if (Rect().Size() != pixels.Size() / scale) Rect().SetSize(pixels.Size() / scale);

    const Vec2 pivot = pixels.Size() * Rect().Pivot();
    const Camera* viewer = ViewCamera();
    // In an overlay, world units are pixels, so the object stands at its pivot's pixel: (1080,
    // 1920) for a centred pivot in that example.
    if (!viewer) return Pose(Object(), {pivot, 0}, NoRotation, scale);
    // The height of the camera's view at the canvas's distance, in world units. Divided by the
    // height set above, it gives the scale: 20 over 1920 is about 0.0104.
    const float viewHeight = Distance(viewer->FromScreen({0, 0, distance}),
                                      viewer->FromScreen({0, pixels.max.y, distance}));
    Pose(Object(), viewer->FromScreen({pivot, distance}), viewer->Object().Rotation(),
         viewHeight / Rect().Height());
}

void Canvas::AddWorldQuads(QuadBatch& batch, const Camera& viewer) {
    const Camera* own = ViewCamera();
    // A canvas before a camera shows in that camera alone; one in the world shows to every viewer,
    // as long as it has a camera itself.
    const bool seen = own == &viewer || (own && Root().mode == CanvasMode::World);
    // An unsorted canvas is drawn within its parent's tree; drawing it here too would double it.
    if (seen && IsSorted()) DrawCanvas(batch, *this, &viewer);
}

void Canvas::AddScreenQuads(QuadBatch& batch) {
    if (!ViewCamera() && IsSorted()) DrawCanvas(batch, *this, nullptr);
}

void Canvas::OnEnable() {
    Drawable::OnEnable();
    EngineLocal<Canvases>().running.push_back(this);
    Fit();
}

void Canvas::OnDisable() {
    Drawable::OnDisable();
    std::erase(EngineLocal<Canvases>().running, this);
}

}  // namespace engine
