#pragma once

#include <memory>
#include <optional>

#include "engine/render/bitmap.h"
#include "engine/render/gl/gl_object.h"

inline namespace engine {

/// A texture that can be drawn into, with a depth buffer.
class RenderTarget {
public:
    /// Depth is only needed while a view is drawn, so a `twin` of the same size and sampling may
    /// lend its buffer.
    RenderTarget(int width, int height, bool multisampled = false,
                 const RenderTarget* twin = nullptr);

    int Width() const { return width; }
    int Height() const { return height; }
    GLuint Framebuffer() const { return samples ? samples->framebuffer : framebuffer; }
    GLuint Texture() const { return texture; }

    /// Brings what was drawn into the texture.
    void Resolve() const;

    /// Waits for the drawing to end. The colours are multiplied by their alpha.
    Bitmap Read() const;

private:
    struct Samples {
        GlFramebuffer framebuffer;
        GlRenderbuffer color;
    };

    int width;
    int height;
    GlTexture texture;
    GlFramebuffer framebuffer;
    std::shared_ptr<const GlRenderbuffer> depth;
    std::optional<Samples> samples;
};

}  // namespace engine
