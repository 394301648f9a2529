#pragma once

#include <functional>
#include <map>
#include <memory>

#include "engine/scene/engine_local.h"
#include "framework/ui/tutorial/tutorial.h"

namespace Zentha::Demo {

/// How a program tells the tutorial manager which tutorials there are and how they are saved.
struct TutorialRegistry {
    static TutorialRegistry& Current() { return EngineLocal<TutorialRegistry>(); }

    /// By id, asked at each trigger. A source that gives none triggers nothing. A new chain
    /// tutorial may be added to `host`, the manager's object.
    std::map<int, std::function<Ref<DemoChainTutorial>(SceneObject& host)>> chains;
    std::map<int, std::function<std::shared_ptr<DemoTooltipTutorial>()>> tooltips;

    /// Optional. While it holds, no tutorial is triggered.
    std::function<bool()> isPlayed;

    /// Optional. Saves that a tooltip tutorial was finished, and raises `FinishedTutorialEvent`.
    std::function<void(int id)> recordFinished;
};

}  // namespace Zentha::Demo
