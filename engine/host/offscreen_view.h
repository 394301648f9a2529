#pragma once

#include <memory>

#include "engine/render/bitmap.h"
#include "engine/render/frame_stats.h"

inline namespace engine {

/// Draws the running engine into memory, with no window and no display.
class OffscreenView {
public:
    /// Throws Error if there is no OpenGL ES 3 driver.
    OffscreenView();
    ~OffscreenView();

    /// Draws a frame with that many pixels each way for each of the screen's, and waits for it.
    FrameStats Draw(int supersampling);

    /// Draws a frame and gives it at the screen's size.
    Bitmap Capture(int supersampling);

private:
    struct Parts;
    std::unique_ptr<Parts> parts;
};

}  // namespace engine
