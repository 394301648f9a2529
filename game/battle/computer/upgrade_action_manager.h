#pragma once

#include <cstddef>
#include <vector>

#include "framework/core/singletons/static_instance_component.h"

class BattleStateManager;

/// Buys the computer's ages at the level's upgrade times. When gold is short it empties the
/// training queues and saves up.
class UpgradeActionManager : public StaticInstanceComponent<UpgradeActionManager> {
public:
    Ref<BattleStateManager> battleStateManager;

    /// Saving up: no unit is booked meanwhile.
    bool isWaitForUpdate = false;

    /// An upgrade is paid for and not yet reported done.
    bool isBusy = false;

    void OnUpdate(float battleTime);
    void DoUpgrade();
    void OnUpgradeSuccess(int age);

private:
    void OnCreate() override { SetInstance(this); }
    void OnStart() override;

    std::vector<float> updateKeyStores;
    std::size_t currentUpdateIndex = 0;
};
