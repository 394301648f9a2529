/*
 * Shows and hides the registered objects as the camera's pose changes. A routine first waits for a
 * camera; after that each late frame compares the pose with the last tested one. Disabling the
 * culler shows its objects again.
 */
#include "framework/ui/effects/occlusion_culler.h"

#include <algorithm>
#include <cmath>

namespace Zentha::Components {

Ref<OcclusionCuller> OcclusionCuller::Instance() {
    if (!instance) instance = SceneObject::FindAnywhere<OcclusionCuller>();
    return instance;
}

void OcclusionCuller::Register(OcclusionCulledRenderer& object) {
    if (std::ranges::count(culledRenderers, Ref(object)) == 0) culledRenderers.emplace_back(object);
}

void OcclusionCuller::OnLateFrame() {
    if (!IsInitialized()) return;
    const Pose pose{mainCamera->Position(), mainCamera->Object().Rotation()};
    if (!HasMoved(pose)) return;
    // Replaced only when a test is made, so slow drifts add up until they pass the limits in
    // HasMoved.
    testedPose = pose;

    const Frustum view = mainCamera->ViewFrustum();
    // Empty references have to go first, since the loop uses each one unchecked.
    std::erase(culledRenderers, nullptr);
    visibleCount = 0;
    for (const Ref<OcclusionCulledRenderer>& object : culledRenderers) {
        const bool seen = object->InSidePlanes(view);
        seen ? object->MakeVisible() : object->MakeInvisible();
        visibleCount += seen;
    }
}

void OcclusionCuller::OnDisable() {
    for (const Ref<OcclusionCulledRenderer>& object : culledRenderers) {
        if (object) object->MakeVisible();
    }
}

Routine OcclusionCuller::FindCamera() {
    co_await Until([this] { return mainCamera || Camera::Main(); });
    if (!mainCamera) mainCamera = Camera::Main();
    initialized = true;
}

bool OcclusionCuller::HasMoved(const Pose& pose) const {
    // A quaternion and its negative are the same rotation, hence the absolute value. The limit
    // ignores turns below about 0.16 degrees.
    return !testedPose || Distance(pose.position, testedPose->position) > 1e-5f ||
           std::abs(glm::dot(pose.rotation, testedPose->rotation)) < 1 - 1e-6f;
}

}  // namespace Zentha::Components
