#include "engine/render/gl/render_target.h"

#include "engine/base/error.h"

inline namespace engine {

RenderTarget::RenderTarget(int width, int height, bool multisampled)
    : width(width), height(height), texture(MakeTexture(GL_RGBA8, width, height)) {
    const auto attach = [&](GLuint buffer, GLenum format, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, multisampled ? 4 : 0, format, width,
                                         height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    };
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    if (multisampled) {
        glBindFramebuffer(GL_FRAMEBUFFER, samples.emplace().framebuffer);
        attach(samples->color, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    }
    attach(depth, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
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
