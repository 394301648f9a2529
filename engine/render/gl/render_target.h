#pragma once

#include <optional>

#include "engine/render/bitmap.h"
#include "engine/render/gl/gl_object.h"

inline namespace engine {

/// A texture that can be drawn into, with a depth buffer.
class RenderTarget {
public:
    RenderTarget(int width, int height, bool multisampled = false);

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
    GlRenderbuffer depth;
    std::optional<Samples> samples;
};

}  // namespace engine
