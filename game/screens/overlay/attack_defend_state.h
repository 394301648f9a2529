#pragma once

#include "engine/scene/component.h"

inline namespace engine {
class Visual;
}
class ProcessBarUI;

/// Covers the stance button for a few seconds after each change.
class AttackDefendState : public Component {
public:
    Ref<ProcessBarUI> bar;
    Ref<Visual> cover;

    /// Shows the cover and starts its countdown.
    void OnStartCountdown();

private:
    void OnStart() override;
    void OnFrame() override;
};
