/*
 * Turns a reward card into one for a given unit, with the picture and name found in hardData.
 */
#include "game/screens/shop/chest_reward_ui.h"

#include "game/data/game_data.h"

void ChestRewardUI::SetUnit(UnitID unit) {
    const HardData& hardData = GameData::Current().hardData;
    iconImg->picture = hardData.GetUnitAvatar(unit, 0);
    nameTxt->SetText(hardData.GetUnitName(unit));
}
