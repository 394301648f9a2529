/*
 * Draws a canvas by walking its objects from parent to child, each object's widgets altering the
 * shading before its visuals use it. Ancestors above the canvas are applied first, so a canvas
 * with its own order still gets their tint, clip and scale.
 */
#include "engine/ui/draw_canvas.h"

#include "engine/render/quad_batch.h"
#include "engine/ui/canvas_tree.h"
#include "engine/ui/visual.h"

inline namespace engine {
namespace {

void ApplyShading(const SceneObject& object, Shading& shading) {
    ForEachRunning<Widget>(object, [&](const Widget& widget) { widget.Shade(shading); });
}

// Recurses before applying, so that the outermost ancestor shades first, as in DrawTree.
void Inherit(const SceneObject* ancestor, Shading& shading) {
    if (!ancestor) return;
    Inherit(ancestor->Parent(), shading);
    ApplyShading(*ancestor, shading);
}

Mat4 DrawnMatrix(const SceneObject& object, const Shading& shading) {
    Mat4 matrix = object.WorldMatrix();
    // Scales about the world's origin, position included; the shift then puts the result back in
    // place. The w row stays as it was.
    for (int column = 0; column < 4; ++column) matrix[column] *= Vec4(Vec3(shading.scale), 1);
    matrix[3] += Vec4(shading.shift, 0);
    return matrix;
}

// The shading is a copy, so changes reach the children but not the siblings.
void DrawTree(QuadBatch& batch, const SceneObject& object, Shading shading) {
    ApplyShading(object, shading);
    // Nothing below can show either, so the whole branch is skipped.
    if (shading.tint.a <= 0 || (shading.clip && IsEmpty(*shading.clip))) return;

    ForEachRunning<Visual>(object, [&](const Visual& visual) {
        // A clear visual skips only itself; its children are still drawn.
        if (visual.color.a <= 0) return;
        batch.SetTransform(DrawnMatrix(object, shading));
        batch.SetClip(shading.clip);
        visual.Draw(batch, shading);
    });
    for (const SceneObject* child : object.Children()) {
        if (BelongsToParentCanvas(*child)) DrawTree(batch, *child, shading);
    }
}

}  // namespace

void DrawCanvas(QuadBatch& batch, const Canvas& canvas, const Camera* camera) {
    Shading shading{.camera = camera};
    Inherit(canvas.Object().Parent(), shading);
    DrawTree(batch, canvas.Object(), shading);
    // Keeps the last clip from cutting whatever the batch takes next.
    batch.SetClip(std::nullopt);
}

}  // namespace engine
