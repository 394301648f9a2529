#pragma once

#include <memory>
#include <vector>

#include "engine/render/frame_stats.h"
#include "engine/render/gl/model_pass.h"
#include "engine/render/gl/quad_pass.h"

inline namespace engine {

class Camera;
class Drawable;

/// Draws the running engine's cameras and interface. It lives within one current GL context.
class Painter {
public:
    /// Where a frame goes. It may have more pixels than the screen claims, for smoother edges.
    struct Surface {
        GLuint framebuffer;
        int width, height;
    };

    Painter();

    FrameStats Paint(const Surface& screen);

private:
    struct Queued {
        Drawable* drawable;
        float depth;
    };

    void RehearseNext(const Surface& screen);
    void GatherScreen();
    void GatherWorld(const Camera& camera);
    void SortQueue();
    void PaintTarget(const Camera& camera);
    void PaintView(const Camera& camera, const Surface& surface, bool fresh);
    void PaintQuads(const QuadBatch& batch);

    TextureStore textures;
    ModelPass modelPass;
    QuadPass quadPass;

    /// A driver compiles a shader anew for each kind of texture it meets. One of each kind is drawn
    /// unseen in the first frames, so that this never happens in the middle of play.
    std::vector<std::shared_ptr<Picture>> rehearsals;

    QuadBatch screenQuads;
    QuadBatch worldQuads;
    ModelList models;
    std::vector<Queued> queue;
    std::vector<const Camera*> cameras;
    FrameStats stats;
};

}  // namespace engine
