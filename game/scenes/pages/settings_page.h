/*
 * Declares the builder of the page with the sound and language settings.
 */
#pragma once

#include "engine/scene/scene_object.h"

void BuildSettingsPage(SceneObject& root);
