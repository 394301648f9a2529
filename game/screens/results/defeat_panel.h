#pragma once

#include "game/screens/results/result_panel.h"

/// Closes a battle that the player has lost, with some gold for the effort.
class DefeatPanel : public ResultPanel {
public:
    DefeatPanel();

private:
    void OnStart() override;
    void RecordResult(int level) override;
};
