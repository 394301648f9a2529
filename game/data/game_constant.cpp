/*
 * Looks up a unit's population space in the talent tree once and keeps it in a map that belongs to
 * the running engine.
 */
#include "game/data/game_constant.h"

#include <map>

#include "engine/base/recycling.h"
#include "engine/scene/engine_local.h"
#include "game/data/game_data.h"

namespace {

struct UnitSpaces : std::pmr::map<UnitID, int> {
    UnitSpaces() : map(&RecycledMemory()) {}
};

}  // namespace

int GameConstant::GetUnitSpace(UnitID unitID) {
    UnitSpaces& spaces = EngineLocal<UnitSpaces>();
    if (const auto known = spaces.find(unitID); known != spaces.end()) return known->second;
    // The right side is evaluated first, so a lookup that throws leaves no zero entry behind.
    return spaces[unitID] = GameData::Current().talentTreeData.GetUnitSpace(unitID);
}
