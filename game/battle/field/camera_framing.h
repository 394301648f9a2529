#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/battle/field/camera_rotation.h"

/// Keeps the two ends of the `CameraRotation` on its object such that, at any angle and in a window
/// of any shape, the field just fills the part of the screen that the overlay leaves free.
class CameraFraming : public Component {
public:
    std::vector<Vec3> subject;  ///< The points that must be in view.
    float lowestPitch = 35;
    float steepestPitch = 75;
    float fieldOfView = 30;

    /// In the units of the overlay's canvas.
    float coveredTop = 0;
    float coveredBottom = 0;

private:
    void OnStart() override { OnLateFrame(); }
    void OnLateFrame() override;

    Area FreeArea() const;
    CameraState Fit(Camera& camera, float pitch) const;
    Area ShownArea(const Camera& camera) const;

    Area framedFor;
    float framedValue = 0;
};
