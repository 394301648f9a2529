#pragma once

#include "engine/ui/build.h"

/// The title painting and the logo, which the splash and the loading page share.
void AddTitleArt(Under parent);

void BuildLoadingPage(SceneObject& root);
