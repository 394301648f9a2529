#pragma once

#include <string_view>

#include "game/battle/computer/planner/my_g_action.h"
#include "game/battle/computer/planner/my_g_agent.h"
#include "game/data/identifiers.h"

/// The computer's planning agent. Its orders are free, and ignore the population limits.
class Bot : public MyGAgent, public IPlayerAction {
public:
    /// The state that a finished evaluation brings about.
    static constexpr const char* evaluated = "hasEvalue";

    static inline Ref<Bot> test;  ///< The bot that started last.

    void GEvalueOpponent() { AddGoal({evaluated, 1, true}, 2); }
    void GDefendOpponent() { AddGoal({"isDefence", 2, true}, 1); }
    void GAttackOpponent() { AddGoal({"hasWar", 2, true}, 1); }

    void BuyMiner() override { Buy(UnitID::MINER, " buys Minner action "); }
    void BuyMeleeUnit() override { Buy(UnitID::MELEE_1, " buys Melee action "); }
    void BuyArchiUnit() override { Buy(UnitID::ARCHER_1, " buys Archi action "); }
    void Attack() override;
    void Defend() override;

private:
    void OnStart() override;

    void Buy(UnitID unit, std::string_view logText);
};
