/*
 * Tests a group of renderers against a camera's planes and switches them on or off together. A
 * non-static object registers with the culler, which tests it again as the camera moves, while a
 * static one has only the test made on creation.
 */
#include "framework/ui/effects/occlusion_culled_renderer.h"

#include <algorithm>

#include "engine/base/log.h"
#include "framework/ui/effects/occlusion_culler.h"

namespace Zentha::Components {

bool OcclusionCulledRenderer::IsVisible() const {
    return std::ranges::any_of(
        renderers, [](const Ref<Renderer>& renderer) { return renderer && renderer->IsVisible(); });
}

bool OcclusionCulledRenderer::InSidePlanes(const Frustum& planes) const {
    // One touching renderer is enough to count the whole group as inside. An empty list counts as
    // outside.
    return std::ranges::any_of(renderers, [&](const Ref<Renderer>& renderer) {
        return renderer && planes.Touches(renderer->WorldBounds());
    });
}

void OcclusionCulledRenderer::CacheRenderers() {
    if (scheme == RendererCachingScheme::Children) {
        const auto found = Object().FindAllBelow<Renderer>();
        // An empty search leaves the list as it was.
        if (!found.empty()) renderers.assign(found.begin(), found.end());
    } else if (scheme == RendererCachingScheme::Self) {
        if (auto* own = Object().Find<Renderer>()) return renderers.assign(1, own);
        Log::Warning(Object().Name() +
                     " has DistanceCulledRenderer component with SELF caching scheme but has no "
                     "renderer component!");
    }
}

void OcclusionCulledRenderer::OnCreate() {
    const Ref<OcclusionCuller> culler = OcclusionCuller::Instance();
    if (!culler) return;
    if (!isStatic) culler->Register(*this);
    // Without an initialized culler there is no camera to test against, so the renderers are left
    // as they are.
    if (culler->IsInitialized() && !InsideCamera(*culler->mainCamera)) MakeInvisible();
}

void OcclusionCulledRenderer::OnDestroy() {
    // A static object was never registered, so it has nothing to undo.
    if (isStatic) return;
    if (const Ref<OcclusionCuller> culler = OcclusionCuller::Instance()) culler->UnRegister(*this);
}

void OcclusionCulledRenderer::SetShown(bool shown) {
    for (const Ref<Renderer>& renderer : renderers) {
        if (renderer) renderer->SetEnabled(shown);
    }
}

}  // namespace Zentha::Components
