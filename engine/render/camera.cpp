/*
 * Converts between the world, the view and screen pixels, and keeps the list of running cameras.
 * Every conversion takes its width and height from HalfSpanAt, so drawing and pointer rays agree
 * in both perspective and flat views. Only the object's position and rotation count, not its
 * scale.
 */
#include "engine/render/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/host/screen.h"
#include "engine/render/picture.h"
#include "engine/scene/engine_local.h"

inline namespace engine {
namespace {

struct RunningCameras {
    std::vector<Camera*> list;
};

}  // namespace

Camera* Camera::Main() {
    Camera* main = nullptr;
    for (Camera* camera : Running()) {
        // Cameras with a target are passed over. Among equal orders, the one enabled first wins.
        if (!camera->target && (!main || camera->order < main->order)) main = camera;
    }
    return main;
}

std::span<Camera* const> Camera::Running() { return EngineLocal<RunningCameras>().list; }

Vec2 Camera::ViewSize() const { return target ? target->Size() : Screen::Size(); }

Mat4 Camera::WorldToClip() const {
    const Vec2 half = HalfSpanAt(nearDistance);
    const auto project = flatHeight > 0 ? glm::orthoLH_NO<float> : glm::frustumLH_NO<float>;
    // The view matrix undoes the camera's placement: first its position, then its rotation.
    const Mat4 view =
        glm::translate(glm::mat4_cast(glm::inverse(Object().Rotation())), -Position());
    return project(-half.x, half.x, -half.y, half.y, nearDistance, farDistance) * view;
}

Vec3 Camera::ToScreen(Vec3 worldPoint) const {
    return ToViewport(worldPoint) * Vec3(ViewSize(), 1);
}

Vec3 Camera::ToViewport(Vec3 worldPoint) const {
    const Vec3 seen = glm::inverse(Object().Rotation()) * (worldPoint - Position());
    const Vec2 half = HalfSpanAt(seen.z);
    // In perspective the view has no size at distance 0, so such a point is put at the centre
    // instead of being divided by zero.
    return {half.y == 0 ? Vec2(0.5f) : (Vec2(seen) / half + 1.0f) / 2.0f, seen.z};
}

Vec3 Camera::FromScreen(Vec3 screenPoint) const {
    const Vec2 across = (Vec2(screenPoint) / ViewSize() * 2.0f - 1.0f) * HalfSpanAt(screenPoint.z);
    return Position() + Object().Rotation() * Vec3(across, screenPoint.z);
}

Ray Camera::RayThrough(Vec2 screenPoint) const {
    // The direction comes from the same pixel on the near and far planes, which therefore must not
    // coincide.
    const Vec3 start = FromScreen({screenPoint, nearDistance});
    return {start, Normalized(FromScreen({screenPoint, farDistance}) - start)};
}

void Camera::OnEnable() { EngineLocal<RunningCameras>().list.push_back(this); }
void Camera::OnDisable() { std::erase(EngineLocal<RunningCameras>().list, this); }

Vec2 Camera::HalfSpanAt(float distance) const {
    const float aspect = ViewSize().x / ViewSize().y;
    const float half =
        flatHeight > 0 ? flatHeight / 2 : distance * std::tan(glm::radians(fieldOfView) / 2);
    // With a narrowestAspect of 1 and a view of aspect 0.5, the factor is 2: the height doubles
    // and the width equals that of a square view. At 0 the factor stays 1.
    return Vec2(aspect, 1) * half * std::max(1.0f, narrowestAspect / aspect);
}

}  // namespace engine
