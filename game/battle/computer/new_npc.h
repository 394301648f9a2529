#pragma once

#include "engine/scene/component.h"

class BattleStateManager;
class UpgradeActionManager;

/// Drives the computer's team: it keeps the timeline's clock and runs its two schedulers.
class NewNPC : public Component {
public:
    Ref<UpgradeActionManager> upgradeActionManager;
    Ref<BattleStateManager> battleStateManager;

    /// Seconds of battle in which it was not paused.
    float BattleTime() const { return battleTime; }

    void Pause() { isPaused = true; }
    void Resume() { isPaused = false; }

private:
    void OnFrame() override;

    float battleTime = 0;
    bool isPaused = false;
};
