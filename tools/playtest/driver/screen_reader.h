#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/scene_object.h"

// What a player can see and reach. Nothing here changes the game.

namespace Playtest {

/// Something on screen that is made to be pressed.
struct VisibleControl {
    Ref<SceneObject> object;
    std::string name;
    std::string text;  ///< Of the labels on it, joined by blanks.
    Area area;         ///< In pixels from the bottom left.
    bool usable = false;
    std::optional<Vec2> tapPoint;  ///< None when something covers it.

    bool CanBeTapped() const { return usable && tapPoint; }
};

/// A copy goes by the name of its template.
std::string_view PlainName(const SceneObject& object);

/// In the order of the scene's tree, the covered and the disabled ones included.
std::vector<VisibleControl> VisibleControls();

/// The one on that object, if it is on screen.
std::optional<VisibleControl> ControlOn(SceneObject& object);

/// By its object's name, such as "Close", which may follow the names of any of its parents:
/// "Settings/Close". Of several, the first that can be tapped.
std::optional<VisibleControl> ControlNamed(std::string_view path);

/// Whether a label on screen holds that text. It may be covered.
bool ShowsText(std::string_view fragment);

/// The labels on screen whose text does not fit even at its smallest, as "path: text".
std::vector<std::string> OverflowingLabels();

}  // namespace Playtest
