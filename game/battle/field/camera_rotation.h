#pragma once

#include "engine/scene/component.h"

inline namespace engine {
class Camera;
}

struct CameraState {
    Vec3 position{0};
    Vec3 rotation{0};  ///< Euler angles.
    float fieldOfView = 0;

    /// The state that fraction of the way to `other`; not clamped.
    CameraState Towards(const CameraState& other, float t) const {
        return {Lerp(position, other.position, t), Lerp(rotation, other.rotation, t),
                Lerp(fieldOfView, other.fieldOfView, t)};
    }

    void ApplyTo(Camera& camera) const;
};

/// Swings the battle's camera between two views, as the overlay's slider asks.
class CameraRotation : public Component {
public:
    Ref<Camera> camera;
    CameraState cameraMin;
    CameraState cameraMax;

    /// 0 gives `cameraMin` and 1 gives `cameraMax`.
    void OnChangeValue(float newValue);
    float Value() const { return value; }

private:
    float value = 0;
};
