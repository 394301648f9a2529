#pragma once

#include "engine/ui/build.h"

/// How long the loading page is on screen, at least.
inline constexpr float LoadingSeconds = 0.6f;

/// The title painting and the logo, which the splash and the loading page share.
void AddTitleArt(Under parent);

void BuildLoadingPage(SceneObject& root);
