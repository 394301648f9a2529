#pragma once

#include "engine/ui/build.h"

class InforHeroUI;

/// The tray's panel for the selected hero. It starts hidden.
InforHeroUI& AddHeroPanel(Under tray);
