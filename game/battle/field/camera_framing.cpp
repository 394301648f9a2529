#include "game/battle/field/camera_framing.h"

#include <limits>

#include "engine/host/screen.h"
#include "engine/render/camera.h"
#include "engine/ui/scaler.h"
#include "game/data/game_constant.h"

void CameraFraming::OnFrame() {
    const Area free = FreeArea();
    if (free == framedFor || free.Size().x <= 0 || free.Size().y <= 0) return;
    framedFor = free;

    auto& rotation = Object().Get<CameraRotation>();
    const CameraState usual = Fit(*rotation.camera, usualPitch);
    rotation.cameraMax = Fit(*rotation.camera, steepestPitch);

    // The low end lies on the line through these two, which makes the default view exact.
    constexpr float Default = GameConstant::DEFAULT_CAMERA_ANGLE;
    rotation.cameraMin = usual.Towards(rotation.cameraMax, -Default / (1 - Default));
    rotation.OnChangeValue(rotation.Value());
}

Area CameraFraming::FreeArea() const {
    const float pixelsPerUnit = Scaler().ScaleFor(Screen::Size());
    Area free = Screen::SafeArea();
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
        state.ApplyTo(camera);
        const Area shown = ShownArea(camera);
        const float unitsPerPixel =
            2 * distance * std::tan(glm::radians(fieldOfView / 2)) / Screen::Size().y;
        aim += facing * Vec3(shown.Centre() - framedFor.Centre(), 0) * unitsPerPixel;
        const Vec2 excess = shown.Size() / framedFor.Size();
        distance *= std::max(excess.x, excess.y);
    }
    return state;
}

Area CameraFraming::ShownArea(const Camera& camera) const {
    constexpr float Huge = std::numeric_limits<float>::max();
    Area shown{Vec2(Huge), Vec2(-Huge)};
    for (const Vec3 point : subject) {
        const Vec2 pixel = camera.ToScreen(point);
        shown = {glm::min(shown.min, pixel), glm::max(shown.max, pixel)};
    }
    return shown;
}
