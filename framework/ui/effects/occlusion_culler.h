#pragma once

#include <optional>
#include <vector>

#include "engine/render/camera.h"
#include "framework/ui/effects/occlusion_culled_renderer.h"

namespace Zentha::Components {

/// Whenever the camera moves or turns, switches off the registered objects that it cannot see.
class OcclusionCuller : public Component {
public:
    /// The scene's, or none.
    static Ref<OcclusionCuller> Instance();

    Ref<Camera> mainCamera;  ///< When it is not set, the culler waits for the scene's main one.

    bool IsInitialized() const { return initialized && mainCamera; }

    /// The registered objects that were in view at the last test.
    int VisibleCount() const { return visibleCount; }

    void Register(OcclusionCulledRenderer& object);
    void UnRegister(OcclusionCulledRenderer& object) { std::erase(culledRenderers, &object); }

private:
    struct Pose {
        Vec3 position;
        Quat rotation;
    };

    void OnStart() override { StartRoutine(FindCamera()); }
    void OnLateFrame() override;
    void OnDisable() override;

    Routine FindCamera();
    bool HasMoved(const Pose& pose) const;

    static inline Ref<OcclusionCuller> instance;

    std::vector<Ref<OcclusionCulledRenderer>> culledRenderers;
    std::optional<Pose> testedPose;
    int visibleCount = 0;
    bool initialized = false;
};

}  // namespace Zentha::Components
