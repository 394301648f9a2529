/*
 * Declares the builder of the chest page, which works on the root it is given.
 */
#pragma once

#include "engine/scene/component.h"

void BuildChestPage(SceneObject& root);
