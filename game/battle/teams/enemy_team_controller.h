#pragma once

#include "game/battle/teams/team_controller.h"
#include "game/battle/teams/war_command_handler.h"

/// The computer's team, which takes its stance from orders.
class EnemyTeamController : public TeamController, public IWarCommandHandler {
public:
    void OnAttackCommand() override { Attack(); }
    void OnDefendCommand() override { Defend(); }
};
