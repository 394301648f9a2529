#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "engine/base/math.h"

inline namespace engine {

class Bitmap;

/// A resizable desktop window with a current OpenGL ES 3 context.
class GlWindow {
public:
    /// A zero size gives a portrait window that fits the desktop. Throws Error with one sentence
    /// for the player.
    GlWindow(const std::string& title, glm::ivec2 size);

    void SetIcon(const Bitmap& icon);

    /// Shows the frame just drawn.
    void Present() { SDL_GL_SwapWindow(window.get()); }

    /// What is drawn may be finer than what the pointer is measured in.
    glm::ivec2 SizeInPixels() const;
    glm::ivec2 SizeInPoints() const;

    Vec2 DisplaySize() const;
    int RefreshRate() const;

private:
    struct Video {
        Video();
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
        ~Video() { SDL_Quit(); }
    };

    bool Open(const std::string& title, glm::ivec2 size, int samples);
    SDL_DisplayMode DisplayMode() const;

    Video video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window{nullptr, SDL_DestroyWindow};
    std::unique_ptr<void, void (*)(void*)> context{nullptr, SDL_GL_DeleteContext};
};

}  // namespace engine
