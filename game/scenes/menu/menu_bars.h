#pragma once

#include "engine/ui/build.h"

class GameUI;

/// The pager's pages, from the left.
enum class MenuTab { Shop, Units, Home, Heroes };

// What the bars cover of the screen's height.
inline constexpr float TopBarHeight = 140;
inline constexpr float TabBarHeight = 190;

/// The player's gold and gems, each a way into the shop.
void AddTopBar(Under parent, GameUI& pager);

void AddTabBar(Under parent, GameUI& pager);
