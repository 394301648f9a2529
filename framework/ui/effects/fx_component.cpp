/*
 * Times an effect and switches its object off when the time is up. Play restarts the clock and
 * enables the component only for a timed run, and OnFrame counts up to the limit.
 */
#include "framework/ui/effects/fx_component.h"

#include <utility>

namespace Zentha::Components {

void FX_Component::Initialize() {
    // The flag is set before Validate runs, so a nested call does not validate again.
    if (!std::exchange(initialized, true)) Validate();
}

float FX_Component::GetLifeTime() {
    Initialize();
    return lifeTime;
}

void FX_Component::Play(bool autoDeactive, float customLifeTime) {
    const float life = customLifeTime > 0 ? customLifeTime : GetLifeTime();
    elapsed = 0;
    hideAfter = autoDeactive ? life : 0;
    SetEnabled(autoDeactive);
}

void FX_Component::SetSortingOrder(int order) {
    Initialize();
    for (const Ref<Renderer>& renderer : renderers) renderer->sortingOrder = order;
}

void FX_Component::CollectRenderers() {
    const auto found = Object().FindAllBelow<Renderer>(Search::Everything);
    renderers.assign(found.begin(), found.end());
}

void FX_Component::OnFrame() {
    if (hideAfter <= 0) return SetEnabled(false);
    elapsed += Clock::Delta();
    if (elapsed < hideAfter) return;
    // Listeners are told after the effect has stopped, but while its object is still active.
    Clear();
    Stop();
    onHidden.Raise();
    Object().SetActive(false);
}

}  // namespace Zentha::Components
