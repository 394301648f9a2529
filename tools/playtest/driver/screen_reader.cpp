/*
 * Reads the scene to tell which pressable objects and labels a player could see. ControlOn does
 * the work for one object: it clips the rectangle to what is visible, then probes that area for a
 * point where a press reaches the object. VisibleControls and ControlNamed run it over the objects
 * that have a press handler. The label queries share the same clipping but do not ask whether
 * something lies on top.
 */
#include "tools/playtest/driver/screen_reader.h"

#include <algorithm>
#include <utility>

#include "engine/host/screen.h"
#include "engine/ui/canvas_tree.h"
#include "engine/ui/control.h"
#include "engine/ui/interface.h"
#include "engine/ui/label.h"

namespace Playtest {
namespace {

// Matches the last name against the object and the rest, by recursion, against its parents.
// "Settings/Close" needs an object Close with a Settings at any height above it; levels between
// may be skipped. Without a slash, npos + 1 wraps to 0 and the whole path is the name.
bool HasPath(const SceneObject& object, std::string_view path) {
    const std::size_t slash = path.rfind('/');
    if (PlainName(object) != path.substr(slash + 1)) return false;
    if (slash == std::string_view::npos) return true;
    for (const SceneObject* above = object.Parent(); above; above = above->Parent()) {
        if (HasPath(*above, path.substr(0, slash))) return true;
    }
    return false;
}

/// The pixels of an object that the screen, masks and faded groups leave to be seen.
Area VisiblePart(const SceneObject& object) {
    const auto* rectangle = object.Find<Rectangle>();
    const auto* canvas = object.FindAbove<Canvas>();
    if (!object.IsActiveInScene() || !rectangle || !canvas || !canvas->IsEnabled()) return {};

    Shading shading{.camera = canvas->ViewCamera(), .clip = Area{{0, 0}, Screen::Size()}};
    // Starts from the full screen and lets the running widgets, from the object up to the root,
    // change the clip and the tint. An object is unseen only at zero alpha; a half-faded one still
    // counts.
    for (const SceneObject* above = &object; above; above = above->Parent()) {
        ForEachRunning<Widget>(*above, [&](const Widget& widget) { widget.Shade(shading); });
    }
    return shading.tint.a > 0 ? Overlap(*shading.clip, rectangle->ScreenArea()) : Area{};
}

/// Tries the middle first, then ever farther from it.
std::optional<Vec2> FindTapPoint(const SceneObject& object, const Area& area) {
    for (const float y : {0.5f, 0.3f, 0.7f, 0.1f, 0.9f}) {
        for (const float x : {0.5f, 0.3f, 0.7f, 0.1f, 0.9f}) {
            const Vec2 point = area.min + area.Size() * Vec2(x, y);
            // The press must land on this very object, so a child that takes presses itself counts
            // as a cover. After 25 misses the object is held to be covered, even if a gap between
            // the points is free.
            if (Interface::PressTargetAt(point) == &object) return point;
        }
    }
    return std::nullopt;
}

std::string TextOn(const SceneObject& object) {
    std::string text;
    for (const Label* label : object.FindAllBelow<Label>()) {
        if (!label->IsRunning() || label->Text().empty()) continue;
        text += (text.empty() ? "" : " ") + label->Text();
    }
    // Line breaks would split the one line that a script prints for a control.
    std::ranges::replace(text, '\n', ' ');
    return text;
}

std::vector<SceneObject*> ObjectsWithHandlers() {
    std::vector<SceneObject*> objects;
    for (PressHandler* handler : SceneObject::FindAllAnywhere<PressHandler>()) {
        // The handler type is an interface, so the cast goes across to the component that
        // implements it.
        SceneObject* object = &dynamic_cast<Component&>(*handler).Object();
        // Drops repeats only when they are neighbours: this relies on the handlers of one object
        // being found in a row.
        if (objects.empty() || objects.back() != object) objects.push_back(object);
    }
    return objects;
}

bool IsShown(const Label& label) {
    return label.IsRunning() && label.color.a > 0 && !IsEmpty(VisiblePart(label.Object()));
}

}  // namespace

std::string_view PlainName(const SceneObject& object) {
    const std::string_view name = object.Name();
    return name.substr(0, name.find(" (copy)"));
}

std::vector<VisibleControl> VisibleControls() {
    std::vector<VisibleControl> controls;
    for (SceneObject* object : ObjectsWithHandlers()) {
        if (auto control = ControlOn(*object)) controls.push_back(std::move(*control));
    }
    return controls;
}

std::optional<VisibleControl> ControlOn(SceneObject& object) {
    const Area area = VisiblePart(object);
    if (IsEmpty(area)) return std::nullopt;
    const auto* control = object.Find<Control>();
    // An object that handles presses without a Control has nothing to disable it, and counts as
    // usable.
    return VisibleControl{.object = object,
                          .name = std::string(PlainName(object)),
                          .text = TextOn(object),
                          .area = area,
                          .usable = !control || (control->IsEnabled() && control->IsUsable()),
                          .tapPoint = FindTapPoint(object, area)};
}

std::optional<VisibleControl> ControlNamed(std::string_view path) {
    std::optional<VisibleControl> first;
    for (SceneObject* object : ObjectsWithHandlers()) {
        if (!HasPath(*object, path)) continue;
        auto control = ControlOn(*object);
        if (control && control->CanBeTapped()) return control;
        // Kept in case none can be tapped, so that the caller still learns of a covered or
        // disabled one. A match that is off screen leaves this empty for the next.
        if (!first) first = std::move(control);
    }
    return first;
}

bool ShowsText(std::string_view fragment) {
    return std::ranges::any_of(SceneObject::FindAllAnywhere<Label>(), [&](const Label* label) {
        return label->Text().find(fragment) != std::string::npos && IsShown(*label);
    });
}

std::vector<std::string> OverflowingLabels() {
    std::vector<std::string> found;
    for (const Label* label : SceneObject::FindAllAnywhere<Label>()) {
        if (IsShown(*label) && !label->Layout().Fits()) {
            found.push_back(label->Object().Describe() + ": " + label->Text());
        }
    }
    return found;
}

}  // namespace Playtest
