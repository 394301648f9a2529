#pragma once

#include "game/screens/results/result_panel.h"

/// Closes a battle that the player has won, and leads on to the next level.
class VictoryPanel : public ResultPanel {
public:
    VictoryPanel();

    Ref<Button> m_ButtonNext;
    int spinTimes = 2;
    int times = 0;  ///< Takes `spinTimes` when the page shows.

    /// After the last level, opens the notice page instead.
    void OnNextButton();

private:
    void OnStart() override;
    void RecordResult(int level) override;
    void OnResultShown() override;
};
