#pragma once

#include "engine/ui/rectangle.h"
#include "framework/ui/tutorial/tutorial.h"

namespace Zentha::Demo {

/// A sample chain tutorial: it has the player open and close the first two panels.
class DemoTutorialA : public DemoChainTutorial {
public:
    using DemoChainTutorial::DemoChainTutorial;

    Routine IEProcess() override;
};

}  // namespace Zentha::Demo
