#include "framework/ui/tutorial/demo_home_tutorials_manager.h"

#include <utility>

#include "framework/ui/tutorial/main_panel.h"
#include "framework/ui/tutorial/tutorial_registry.h"

namespace Zentha::Demo {
namespace {

bool PanelsAreFree() {
    const Ref<MainPanel> main = MainPanel::Instance();
    return !main || !main->IsBusy();
}

}  // namespace

void DemoHomeTutorialsManager::TriggerTutorial(int id) {
    const TutorialRegistry& registry = TutorialRegistry::Current();
    if ((registry.isPlayed && registry.isPlayed()) || Holds(id)) return;
    if (registry.chains.contains(id)) {
        Queue(registry.chains.at(id)(Object()), id);
    } else if (registry.tooltips.contains(id)) {
        List(registry.tooltips.at(id)(), id);
    }
}

ITutorial* DemoHomeTutorialsManager::Tutorial() const {
    if (latestTooltip) return latestTooltip.get();
    return latestChain.Get();
}

void DemoHomeTutorialsManager::CompleteCurrentStep() {
    if (ITutorial* tutorial = Tutorial()) ++tutorial->Step;
}

void DemoHomeTutorialsManager::OnCreate() {
    if (instance) return Object().DestroyNow();
    instance = this;
}

Routine DemoHomeTutorialsManager::IEProcessChainTutorials() {
    processingChainTutorials = true;
    HideTooltipTutorials();
    while (!chainTutorials.empty()) {
        const Ref<DemoChainTutorial> chain = chainTutorials.front();
        co_await Until(PanelsAreFree);
        if (chain) {
            chain->Start();
            const TaskId script = StartRoutine(chain->IEProcess());
            co_await Until([chain] { return !chain || chain->isStopped; });
            if (!chain) StopTask(script);
        }
        std::erase(chainTutorials, chain);
    }
    processingChainTutorials = false;
    ShowTooltipTutorials();
}

void DemoHomeTutorialsManager::Queue(Ref<DemoChainTutorial> chain, int id) {
    if (!chain) return;
    chain->id = id;
    latestChain = chain;
    latestTooltip = nullptr;
    chainTutorials.push_back(chain);
    if (!processingChainTutorials) StartRoutine(IEProcessChainTutorials());
}

void DemoHomeTutorialsManager::List(std::shared_ptr<DemoTooltipTutorial> tooltip, int id) {
    if (!tooltip) return;
    tooltip->id = id;
    latestChain = nullptr;
    latestTooltip = tooltip;
    tooltipTutorials.push_back(std::move(tooltip));
}

void TutorailStepWorker::CompleteStep() {
    if (const auto manager = DemoHomeTutorialsManager::Instance()) manager->CompleteCurrentStep();
}

}  // namespace Zentha::Demo
