#pragma once

#include <array>

#include "engine/base/enum_names.h"

/// How the battle went for the player. The first two values match the winner's `TeamID`.
enum class BattleResult { WIN, LOOSE, EVEN };

constexpr auto NamesOf(BattleResult) {
    using enum BattleResult;
    return std::to_array<EnumName<BattleResult>>({{WIN, "WIN"}, {LOOSE, "LOOSE"}, {EVEN, "EVEN"}});
}
