#pragma once

#include <array>
#include <vector>

#include "engine/base/enum_names.h"
#include "game/data/identifiers.h"

/// The order that a timeline row gives when it ends.
enum class ActionType { ATTACK, DEFENCE };

constexpr auto NamesOf(ActionType) {
    using enum ActionType;
    return std::to_array<EnumName<ActionType>>({{ATTACK, "ATTACK"}, {DEFENCE, "DEFENCE"}});
}

/// What ends a row: amount or time, the amount, the time, or both.
enum class ActionPriority { PARALAX, AMOUNT, TIME, COMBINE };

constexpr auto NamesOf(ActionPriority) {
    using enum ActionPriority;
    return std::to_array<EnumName<ActionPriority>>(
        {{PARALAX, "PARALAX"}, {AMOUNT, "AMOUNT"}, {TIME, "TIME"}, {COMBINE, "COMBINE"}});
}

/// What `maxUnit` counts: the soldiers bought during the row, or the army's population.
enum class LimitType { TOTAL, ALIVE };

constexpr auto NamesOf(LimitType) {
    using enum LimitType;
    return std::to_array<EnumName<LimitType>>({{TOTAL, "TOTAL"}, {ALIVE, "ALIVE"}});
}

/// One booking: which unit the computer buys at this step, and how many.
struct Rate {
    UnitID unitId = UnitID::NONE;
    int numOfUnit = 0;
};

/// The computer's booking list for one age.
struct LevelRate {
    std::vector<Rate> rateList;
};

/// One row of the computer's timeline.
struct ActionData {
    ActionType actionType = ActionType::DEFENCE;
    ActionPriority actionPriority = ActionPriority::PARALAX;
    int amount = 10;
    float timeEnds = 0;                 ///< In battle seconds.
    std::vector<LevelRate> levelRates;  ///< By age. Only the first row's lists are used.
    LimitType limitType = LimitType::TOTAL;
    int maxUnit = 20;
};
