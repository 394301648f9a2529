/*
 * Opens an SDL window with an OpenGL ES 3 context and answers questions about its size and
 * display. The Video member starts SDL before the window exists and quits it after context and
 * window are gone, which the order of the members ensures. The constructor may open the window
 * several times while hidden, to find out whether multisampling is worthwhile, and shows only the
 * last one.
 */
#include "engine/host/gl_window.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "engine/base/error.h"
#include "engine/render/bitmap.h"
#include "engine/render/gl/gl_object.h"

inline namespace engine {
namespace {

glm::ivec2 PortraitThatFits() {
    // These bounds stand in if SDL cannot tell the real ones.
    SDL_Rect desktop{0, 0, 1920, 1080};
    SDL_GetDisplayUsableBounds(0, &desktop);
    // The window takes at most nine tenths of the height: 1080 gives a unit of 60, hence 540 by
    // 960. The cap of 120 stops it at 1080 by 1920.
    const int unit = std::min({desktop.h * 9 / 10 / 16, desktop.w / 9, 120});
    return glm::ivec2(9, 16) * unit;
}

/// With no display SDL falls back on a driver that shows nothing, unless that one was asked for.
bool HasDisplay() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return SDL_getenv("SDL_VIDEODRIVER") || (driver != "offscreen" && driver != "dummy");
}

}  // namespace

GlWindow::Video::Video() {
    // Otherwise SDL would report each touch a second time as a mouse event.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that brings the window to the front also counts as a click inside it.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Wayland cannot work without this folder, and would complain aloud when tried.
    if (!SDL_getenv("XDG_RUNTIME_DIR")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    if (SDL_Init(SDL_INIT_VIDEO) == 0 && HasDisplay()) return;
    // The destructor does not run when a constructor throws, so SDL has to be shut down here.
    SDL_Quit();
    throw Error("There is no display to open a window on.");
}

GlWindow::GlWindow(const std::string& title, glm::ivec2 size) {
    if (size.x <= 0 || size.y <= 0) size = PortraitThatFits();

    // Only a context can tell whether the driver is fast enough to multisample.
    const bool opened = Open(title, size, 0) &&
                        (IsSoftwareDriver() || Open(title, size, 4) || Open(title, size, 0));
    if (!opened) throw Error("The graphics driver does not offer OpenGL ES 3.");

    SDL_GL_SetSwapInterval(1);
    SDL_SetWindowMinimumSize(window.get(), 180, 240);
    SDL_ShowWindow(window.get());
}

bool GlWindow::Open(const std::string& title, glm::ivec2 size, int samples) {
    // The context goes before the window it was made for.
    context.reset();
    window.reset();
    // SDL reads these attributes when it creates the window and context, so they must be set
    // first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);

    window.reset(SDL_CreateWindow(
        title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
        SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN));
    if (window) context.reset(SDL_GL_CreateContext(window.get()));
    return context != nullptr;
}

void GlWindow::SetIcon(const Bitmap& icon) {
    // Bitmap rows run from the bottom up, while SDL expects the top row first.
    std::vector<Pixel> topFirst;
    for (int y = icon.Height() - 1; y >= 0; --y) {
        topFirst.insert(topFirst.end(), &icon.At(0, y), &icon.At(0, y) + icon.Width());
    }
    // The surface only borrows these pixels, so the vector has to outlive it.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        topFirst.data(), icon.Width(), icon.Height(), 32, icon.Width() * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(window.get(), surface);
    SDL_FreeSurface(surface);
}

glm::ivec2 GlWindow::SizeInPixels() const {
    glm::ivec2 size{0};
    SDL_GL_GetDrawableSize(window.get(), &size.x, &size.y);
    return size;
}

glm::ivec2 GlWindow::SizeInPoints() const {
    glm::ivec2 size{0};
    SDL_GetWindowSize(window.get(), &size.x, &size.y);
    return size;
}

Vec2 GlWindow::DisplaySize() const { return {DisplayMode().w, DisplayMode().h}; }
// SDL gives 0 for an unknown rate; anything below 60 is raised to 60.
int GlWindow::RefreshRate() const { return std::max(DisplayMode().refresh_rate, 60); }

SDL_DisplayMode GlWindow::DisplayMode() const {
    SDL_DisplayMode mode{};
    SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(window.get()), &mode);
    return mode;
}

}  // namespace engine
