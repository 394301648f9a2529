/*
 * Casts a ray from the camera through a fresh touch and selects what it hits. A tap goes through
 * `OnSelect` to `SwitchTo`, which lets go of the old selection before it takes the new one.
 * Listeners of the change event thus get a null in between when something was selected.
 */
#include "game/screens/overlay/selectable_switcher.h"

#include "engine/base/log_format.h"
#include "engine/host/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/debug_lines.h"
#include "engine/ui/interface.h"
#include "framework/core/diagnostics/dev_setting.h"
#include "game/battle/tutorial_hooks.h"

void SelectableSwitcher::OnFrame() {
    const auto touches = Input::Touches();
    // Looks at the first touch alone, in the frame in which it goes down, so a held or dragged
    // finger selects nothing more.
    if (touches.empty() || touches.front().stage != TouchStage::Down) return;
    if (Interface::IsUnderFinger(touches.front().finger)) return;

    const Ray ray = camera->RayThrough(Input::PointerPosition());
    const auto hit = Physics::CastRay(ray, TapReach, interactWithLayer);
    if (!hit) return;

    if (DevSetting::Instance().EnableDraw()) DebugLines::Add({ray.origin, hit->point});
    const SceneObject& tapped = hit->collider->Object();
    Log::Info("Hit 2= {}", tapped.Name());
    if (auto* selectable = tapped.Find<ISelectable>()) OnSelect(*selectable);
}

void SelectableSwitcher::SetSelection(ISelectable* value) {
    selection = value;
    SelectionChangeEvent.Raise(value);
}

void SelectableSwitcher::OnSelect(ISelectable& selectable) {
    SwitchTo(selectable);
    TutorialHooks::CompleteCurrentStep();
}

void SelectableSwitcher::SwitchTo(ISelectable& selectable) {
    // Tapping the selected thing again raises no events.
    if (selection == &selectable) return;
    if (selection) Deselect(*selection);
    Select(selectable);
}

void SelectableSwitcher::Select(ISelectable& selectable) {
    // Set before the events, so that listeners of `OnSelectEvent` can already read the new
    // selection.
    SetSelection(&selectable);
    selectable.OnSelect();
    OnSelectEvent.Raise();
}

void SelectableSwitcher::Deselect(ISelectable& selectable) {
    selectable.OnDeselect();
    OnDeselectEvent.Raise();
    SetSelection(nullptr);
}
