#pragma once

#include <vector>

#include "engine/render/camera.h"
#include "engine/render/drawable.h"

namespace Zentha::Components {

/// Where `CacheRenderers` looks.
enum class RendererCachingScheme { Self, Manual, Children };

/// Renderers that the `OcclusionCuller` switches off while they are out of view.
class OcclusionCulledRenderer : public Component {
public:
    /// A static object is tested once, when it is created, and never again.
    bool isStatic = true;
    std::vector<Ref<Renderer>> renderers;
    RendererCachingScheme scheme = RendererCachingScheme::Self;

    void MakeVisible() { SetShown(true); }
    void MakeInvisible() { SetShown(false); }

    /// Whether any camera sees one of the renderers.
    bool IsVisible() const;

    bool InsideCamera(const Camera& camera) const { return InSidePlanes(camera.ViewFrustum()); }
    bool InSidePlanes(const Frustum& planes) const;

    /// For a builder: fills `renderers` by the scheme, unless that finds none.
    void CacheRenderers();

private:
    void OnCreate() override;
    void OnDestroy() override;

    void SetShown(bool shown);
};

}  // namespace Zentha::Components
