#pragma once

#include "engine/scene/scene_object.h"

class HomePage;

/// Fills a page of the menu with the home screen. It is laid out on the whole screen, like its
/// painting, and keeps its buttons clear of the top bar.
HomePage& BuildHomePage(SceneObject& root);
