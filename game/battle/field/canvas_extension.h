#pragma once

#include "engine/scene/scene_object.h"

namespace CanvasExtension {

/// Tilts a bar or badge towards the camera about the x axis only, so that it stays level on screen.
inline void LookAtCamera(SceneObject& target, const SceneObject& tfCamera) {
    const Vec3 offset = target.Position() - tfCamera.Position();
    target.SetForward({0, offset.y, offset.z});
}

}  // namespace CanvasExtension
