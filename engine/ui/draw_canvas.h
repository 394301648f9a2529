#pragma once

inline namespace engine {

class Camera;
class Canvas;
class QuadBatch;

/// Adds all that a canvas shows to a batch. The camera is null for an overlay.
void DrawCanvas(QuadBatch& batch, const Canvas& canvas, const Camera* camera);

}  // namespace engine
