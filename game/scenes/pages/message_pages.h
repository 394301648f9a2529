#pragma once

#include "engine/scene/scene_object.h"

/// Shown after the last level.
void BuildNoticePage(SceneObject& root);

void BuildPurchaseAlertPage(SceneObject& root);

void BuildDailyGiftPage(SceneObject& root);
