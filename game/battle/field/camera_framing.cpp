/*
 * Fits the camera at the lowest and the steepest pitch so that the subject fills the free part of
 * the screen, and stores both views as the ends of the rotation. It then shifts the ends so that
 * the blend at the current value fits too. This is redone only when the free area or the value
 * changes; a change to the subject or the pitches alone does not trigger it.
 */
#include "game/battle/field/camera_framing.h"

#include <limits>

#include "engine/host/screen.h"
#include "engine/render/camera.h"
#include "engine/ui/scaler.h"

void CameraFraming::OnLateFrame() {
    auto& rotation = Object().Get<CameraRotation>();
    const Area free = FreeArea();
    const float value = rotation.Value();
    if (free == framedFor && value == framedValue) return;
    // `Fit` divides by this size, so with an empty area the last framing stays.
    if (free.Size().x <= 0 || free.Size().y <= 0) return;
    // Must be set before the calls to `Fit`, which reads it.
    framedFor = free;
    framedValue = value;

    Camera& camera = *rotation.camera;
    CameraState& low = rotation.cameraMin = Fit(camera, lowestPitch);
    CameraState& steep = rotation.cameraMax = Fit(camera, steepestPitch);

    // The fitted views lie on an arc, so the line between the ends is moved to meet it here.
    const Vec3 gap = Fit(camera, Lerp(lowestPitch, steepestPitch, value)).position -
                     low.Towards(steep, value).position;
    // Moving both ends alike moves the blend by the same gap: heights 10 and 20 meet at 15
    // halfway, so a fitted 17 turns them into 12 and 22.
    low.position += gap;
    steep.position += gap;
    // The fits leave the camera in a trial view, so the value is applied again with the new ends.
    rotation.OnChangeValue(value);
}

Area CameraFraming::FreeArea() const {
    const float pixelsPerUnit = Scaler().ScaleFor(Screen::Size());
    Area free = Screen::SafeArea();
    // Canvas units become pixels here: at a scale of 2, a covered 100 takes away 200.
    free.min.y += coveredBottom * pixelsPerUnit;
    free.max.y -= coveredTop * pixelsPerUnit;
    return free;
}

// Perspective rules out a closed formula, but correcting the misfit again and again settles fast.
CameraState CameraFraming::Fit(Camera& camera, float pitch) const {
    constexpr int Rounds = 24;
    constexpr float FarAway = 300;

    CameraState state{.rotation = {pitch, 0, 0}, .fieldOfView = fieldOfView};
    const Quat facing = FromEuler(state.rotation);
    Vec3 aim{0};
    float distance = FarAway;
    for (int round = 0; round < Rounds; ++round) {
        state.position = aim - facing * Axis::Forward * distance;
        // `ShownArea` projects through the real camera, so each trial view has to be applied to
        // it.
        state.ApplyTo(camera);
        const Area shown = ShownArea(camera);
        // The height seen at this distance, spread over the screen's pixels: 300 away at 30
        // degrees it is about 161 units, or 0.15 per pixel on 1080.
        const float unitsPerPixel =
            2 * distance * std::tan(glm::radians(fieldOfView / 2)) / Screen::Size().y;
        // If the subject shows too far right, the aim moves right, which brings it back towards
        // the centre.
        aim += facing * Vec3(shown.Centre() - framedFor.Centre(), 0) * unitsPerPixel;
        const Vec2 excess = shown.Size() / framedFor.Size();
        // The worse axis decides: a subject 2 times too wide and 1.5 times too high doubles the
        // distance.
        distance *= std::max(excess.x, excess.y);
    }
    return state;
}

Area CameraFraming::ShownArea(const Camera& camera) const {
    constexpr float Huge = std::numeric_limits<float>::max();
    // Starts inside out, so that the first point sets both corners.
    Area shown{Vec2(Huge), Vec2(-Huge)};
    for (const Vec3 point : subject) {
        const Vec2 pixel = camera.ToScreen(point);
        shown = {glm::min(shown.min, pixel), glm::max(shown.max, pixel)};
    }
    return shown;
}
