/*
 * Renders frames into memory on a GL context that has no surface. Draw sizes the target from
 * Screen and the supersampling factor, paints it and waits for the GPU. Capture calls Draw, then
 * reads that same target back and shrinks it by the same factor.
 */
#include "engine/host/offscreen_view.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <array>
#include <optional>

#include "engine/base/error.h"
#include "engine/host/screen.h"
#include "engine/render/gl/painter.h"

inline namespace engine {
namespace {

/// A current GL context with no surface. The driver stays loaded for the next one.
class BareContext {
public:
    BareContext() {
        constexpr std::array<EGLint, 3> Version{EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
        if (eglInitialize(display, nullptr, nullptr) && eglBindAPI(EGL_OPENGL_ES_API)) {
            context = eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, Version.data());
        }
        if (!context || !eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context)) {
            throw Error("Drawing off screen needs an OpenGL ES 3 driver, and none was found.");
        }
    }
    BareContext(const BareContext&) = delete;
    BareContext& operator=(const BareContext&) = delete;

    ~BareContext() {
        // A context that is still current would outlive eglDestroyContext, so it is released
        // first.
        eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        eglDestroyContext(display, context);
    }

private:
    // Member initialisers run before the constructor's body, so eglInitialize already has this
    // display.
    EGLDisplay display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, nullptr, nullptr);
    EGLContext context = EGL_NO_CONTEXT;
};

}  // namespace

// Members are destroyed in reverse order, so target and painter go while their GL context is still
// current. Keep context first.
struct OffscreenView::Parts {
    BareContext context;
    Painter painter;
    std::optional<RenderTarget> target;
};

OffscreenView::OffscreenView() : parts(std::make_unique<Parts>()) {}
OffscreenView::~OffscreenView() = default;

FrameStats OffscreenView::Draw(int supersampling) {
    const glm::ivec2 size = glm::ivec2(Screen::Size()) * supersampling;
    auto& target = parts->target;
    // The target is reused until the pixel size changes: a 540 by 960 screen with supersampling 2
    // needs 1080 by 1920.
    if (!target || target->Width() != size.x || target->Height() != size.y) {
        target.emplace(size.x, size.y);
    }
    const FrameStats stats = parts->painter.Paint({target->Framebuffer(), size.x, size.y});
    glFinish();
    return stats;
}

Bitmap OffscreenView::Capture(int supersampling) {
    Draw(supersampling);
    return parts->target->Read().Shrunk(supersampling);
}

}  // namespace engine
