#pragma once

inline namespace engine {

/// What one frame took to draw.
struct FrameStats {
    int drawCalls = 0;
    int models = 0;
    int modelTriangles = 0;
    int quads = 0;
};

}  // namespace engine
