/*
 * Declares two builders that each take a scene object as the root of a results page.
 */
#pragma once

#include "engine/scene/component.h"

void BuildVictoryPage(SceneObject& root);
void BuildDefeatPage(SceneObject& root);
