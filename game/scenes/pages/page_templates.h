#pragma once

#include <concepts>
#include <vector>

#include "game/screens/page.h"
#include "game/screens/ui_manager.h"

/// The sorting orders of the game's canvases, from the bottom up.
namespace CanvasOrder {
inline constexpr int Scene = 0;  ///< The menu, or the battle's overlay.
inline constexpr int Tutorial = 50;
inline constexpr int Pages = 100;
inline constexpr int Blocker = 200;
inline constexpr int Alerts = 300;
}  // namespace CanvasOrder

/// Each screen's template, built when the screen is first opened.
std::vector<UIManager::UIPanel> PageTemplates();

/// Gives the scene being built the canvas that its pages open on.
void AddPageCanvas();

/// Gives the scene being built the screen manager, with every page.
UIManager& AddScreenManager();

/// Has a button close the current page.
void BindClosePage(Button& button);

/// Stretches a page over its canvas and gives it the kit's show and hide clips.
void DressPage(Page& page);

/// Makes a template's root a full-screen page of class `T`. The page fades in and out, and its
/// child "Window", if any, pops. A `ReusedPage` plays the show clip whenever it is switched on.
template <std::derived_from<Page> T>
T& MakePage(SceneObject& root) {
    T& page = root.Add<T>();
    DressPage(page);
    return page;
}
