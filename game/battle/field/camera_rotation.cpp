/*
 * Blends the two stored views by the slider's fraction and writes position, rotation and field of
 * view to the camera together.
 */
#include "game/battle/field/camera_rotation.h"

#include "engine/render/camera.h"

void CameraState::ApplyTo(Camera& camera) const {
    camera.fieldOfView = fieldOfView;
    camera.Object().SetPosition(position);
    camera.Object().SetRotation(FromEuler(rotation));
}

void CameraRotation::OnChangeValue(float newValue) {
    value = newValue;
    cameraMin.Towards(cameraMax, value).ApplyTo(*camera);
}
