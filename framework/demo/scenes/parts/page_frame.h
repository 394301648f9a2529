#pragma once

#include <string_view>

#include "engine/ui/canvas.h"

namespace Zentha::Demo {

struct PageText {
    std::string_view title;
    std::string_view lesson;   ///< A few lines on what there is to see.
    std::string_view sources;  ///< Where to read on.
};

struct PageFrame {
    Canvas& canvas;
    Rectangle& stage;  ///< The room that is left for the scene's own things.
};

/// What every scene has: a camera, a heading, the latest lines of the log, and a tab for each
/// scene.
PageFrame BuildPageFrame(const PageText& text, int logLines);

}  // namespace Zentha::Demo
