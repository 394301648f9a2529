#pragma once

#include "engine/scene/component.h"

/// Fills a page of the menu's pager with the shop: a scrolling list of chests, gems and gold.
void BuildShopPage(SceneObject& page);
