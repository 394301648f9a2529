#pragma once

#include <memory>

#include "framework/ui/tutorial/tutorial.h"

namespace Zentha::Demo {

/// A sample tooltip tutorial. The manager only lists it; a `TooltipHint` starts and finishes it.
class DemoTutorialB : public DemoTooltipTutorial {
public:
    using DemoTooltipTutorial::DemoTooltipTutorial;
};

/// Shows its object for as long as a tooltip tutorial runs.
class TooltipHint : public Component {
public:
    void Present(std::shared_ptr<DemoTooltipTutorial> tooltip) {
        tutorial = std::move(tooltip);
        tutorial->Start();
        Object().SetActive(true);
    }

    void Finish() {
        Object().SetActive(false);
        if (tutorial) tutorial->Stop(true);
    }

private:
    std::shared_ptr<DemoTooltipTutorial> tutorial;
};

}  // namespace Zentha::Demo
