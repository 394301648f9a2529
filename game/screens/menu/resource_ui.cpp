/*
 * Fills the gold and gem labels from the save, then follows the save's change events. The first
 * values are set without the pop, which is kept for amounts that change while the menu is up.
 */
#include "game/screens/menu/resource_ui.h"

#include "engine/ui/label.h"
#include "game/data/game_data.h"
#include "game/screens/effects/flourishes.h"

namespace {

void ShowChange(Label& label, int amount) {
    label.SetNumber(amount);
    Flourish::Pop(label.Object());
}

}  // namespace

void ResourceUI::OnStart() {
    currencyTxt->SetNumber(UserData::Gold());
    gemTxt->SetNumber(UserData::Gem());

    UserData& userData = GameData::Current().userData;
    userData.OnChangeGoldEvent.Add(this, [this](int gold) { ShowChange(*currencyTxt, gold); });
    userData.OnChangeGemEvent.Add(this, [this](int gems) { ShowChange(*gemTxt, gems); });
}
