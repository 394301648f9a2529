#include "framework/ui/tutorial/demo_tutorial_manager.h"

#include <algorithm>

#include "framework/core/extensions/component_extension.h"

namespace Zentha::Demo {
namespace {

using Common::EventDispatcher;

auto WithId(int id) {
    return [id](const auto& tutorial) { return tutorial && tutorial->id == id; };
}

}  // namespace

void DemoTutorialManager::Init() {
    EventDispatcher::AddListener<FinishedTutorialEvent>(this,
                                                        &DemoTutorialManager::OnFinishedTutorial);
    EventDispatcher::AddListener<TriggerTutorialEvent>(this,
                                                       &DemoTutorialManager::OnTriggerTutorial);
    tooltipTutorials.clear();
    chainTutorials.clear();
    BlockInput(false);
    focusHole->Init();
}

void DemoTutorialManager::BlockInput(bool value) {
    Common::ComponentExtension::SetActive(inputBlocker, value);
}

void DemoTutorialManager::OnDestroy() {
    EventDispatcher::RemoveListener<FinishedTutorialEvent>(
        this, &DemoTutorialManager::OnFinishedTutorial);
    EventDispatcher::RemoveListener<TriggerTutorialEvent>(this,
                                                          &DemoTutorialManager::OnTriggerTutorial);
}

void DemoTutorialManager::OnFinishedTutorial(const FinishedTutorialEvent& event) {
    std::erase_if(tooltipTutorials, WithId(event.id));
}

// Both walk a copy, since a tooltip may finish when it is told.

void DemoTutorialManager::HideTooltipTutorials() {
    for (const auto& tooltip : std::vector(tooltipTutorials)) tooltip->Hide();
}

void DemoTutorialManager::ShowTooltipTutorials() {
    for (const auto& tooltip : std::vector(tooltipTutorials)) tooltip->Show();
}

bool DemoTutorialManager::Holds(int id) const {
    return std::ranges::any_of(chainTutorials, WithId(id)) ||
           std::ranges::any_of(tooltipTutorials, WithId(id));
}

}  // namespace Zentha::Demo
