#include "game/data/game_constant.h"

#include <map>

#include "engine/scene/engine_local.h"
#include "game/data/game_data.h"

namespace {

struct UnitSpaces : std::map<UnitID, int> {};

}  // namespace

int GameConstant::GetUnitSpace(UnitID unitID) {
    UnitSpaces& spaces = EngineLocal<UnitSpaces>();
    if (const auto known = spaces.find(unitID); known != spaces.end()) return known->second;
    return spaces[unitID] = GameData::Current().talentTreeData.GetUnitSpace(unitID);
}
