#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/render/gl/texture_store.h"
#include "engine/render/quad_batch.h"

inline namespace engine {

/// Draws a quad batch in as few draws as its overlaps allow.
class QuadPass {
public:
    explicit QuadPass(TextureStore& textures);

    /// Makes the batch's textures. Call it before binding the framebuffer to draw in.
    void Prepare(const QuadBatch& batch);

    /// Returns the number of draws.
    int Draw(const QuadBatch& batch);

private:
    struct Vertex {
        Vec4 position;
        Vec4 uvAndLook;  ///< After the uv: greyness, or a distance field's edge and softness.
        Pixel color;
    };

    /// Shapes that share a texture and are drawn together.
    struct Run {
        GLuint texture = 0;
        bool distanceField = false;
        std::vector<std::uint32_t> indices;
    };

    static constexpr int GridSize = 128;

    void Add(const QuadLook& look, std::span<const QuadBatch::Vertex> corners);
    Run& RunFor(GLuint texture, bool distanceField, const Area& covered);

    TextureStore& textures;
    GlProgram pictureProgram;
    GlProgram distanceProgram;
    GlVertexArray layout;
    GlBuffer vertexBuffer;
    GlBuffer indexBuffer;
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Run> runs;  ///< Kept between frames; the first `runCount` are in use.
    std::size_t runCount = 0;

    /// For each cell of the view, the last run that draws in it.
    std::array<std::array<std::uint16_t, GridSize>, GridSize> lastRuns{};
};

}  // namespace engine
