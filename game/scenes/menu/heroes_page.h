#pragma once

#include "engine/ui/build.h"

class HeroPage;

/// Fills a page of the menu with the roster. A hero's details open on `dialogs`.
HeroPage& BuildHeroesPage(SceneObject& root, Under dialogs);
