#pragma once

#include "engine/ui/build.h"

class GameManager;
class InforUIManager;
class SelectableSwitcher;

inline constexpr float TrayHeight = 400;

/// The bottom of the overlay, named "Tray": the selection's panel, and the stance button beside it.
InforUIManager& AddCommandTray(Under overlay, GameManager& manager, SelectableSwitcher& switcher);
