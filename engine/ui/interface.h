#pragma once

#include <optional>
#include <vector>

#include "engine/base/math.h"

inline namespace engine {

class Camera;
class SceneObject;
class Visual;

/// A visual under a screen point.
struct InterfaceHit {
    Visual* visual = nullptr;
    Camera* camera = nullptr;
    Vec3 worldPosition{0};
};

/// Ray casts against all canvases. They meet only visuals that take presses.
namespace Interface {

std::optional<InterfaceHit> TopHitAt(Vec2 screenPoint);

/// The topmost first.
std::vector<InterfaceHit> HitsAt(Vec2 screenPoint);

/// The object whose handlers a press at that point would reach, or null.
SceneObject* PressTargetAt(Vec2 screenPoint);

bool IsUnderPointer();
bool IsUnderFinger(int finger);

}  // namespace Interface

}  // namespace engine
