#pragma once

#include "engine/ui/canvas.h"
#include "framework/demo/panels/demo_main_panel.h"

namespace Zentha::Demo {

/// Gives the panels scene its tutorial manager, overlay, boards and saved records, and registers
/// the two sample tutorials.
void AddTutorialObjects(Canvas& canvas, DemoMainPanel& main);

}  // namespace Zentha::Demo
