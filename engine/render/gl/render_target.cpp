/*
 * Pairs a colour texture with a framebuffer to draw in, and with multisampled storage beside it
 * when asked. Drawing then lands in the samples, and the texture holds it only after Resolve; Read
 * resolves first, so it needs no call before it.
 */
#include "engine/render/gl/render_target.h"

#include "engine/base/error.h"

inline namespace engine {

RenderTarget::RenderTarget(int width, int height, bool multisampled, const RenderTarget* twin)
    : width(width),
      height(height),
      texture(MakeTexture(GL_RGBA8, width, height)),
      depth(twin ? twin->depth : std::make_shared<GlRenderbuffer>()) {
    // Zero samples gives ordinary storage, so one call serves both kinds.
    const auto allocate = [&](GLuint buffer, GLenum format) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, multisampled ? 4 : 0, format, width,
                                         height);
    };
    // The last framebuffer bound in here stays bound, and TextureStore::Upload clears it straight
    // afterwards.
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    if (multisampled) {
        glBindFramebuffer(GL_FRAMEBUFFER, samples.emplace().framebuffer);
        allocate(samples->color, GL_RGBA8);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER,
                                  samples->color);
    }
    // Depth joins the framebuffer that is drawn in, still bound from above. A twin's storage is
    // already allocated, and the shared pointer keeps it alive if the twin goes first.
    if (!twin) allocate(*depth, GL_DEPTH_COMPONENT24);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, *depth);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw Error("The graphics driver cannot draw a picture of {} by {}.", width, height);
    }
}

void RenderTarget::Resolve() const {
    if (!samples) return;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, samples->framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

Bitmap RenderTarget::Read() const {
    Resolve();
    Bitmap bitmap(width, height);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.Pixels().data());
    return bitmap;
}

}  // namespace engine
