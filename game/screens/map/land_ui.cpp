/*
 * Drives one level button from its saved record. LoadLandData picks a shared state object, whose
 * OnEnter calls back Lock or Unlock, and both end in ShowOpen. A click goes to the state's Handle,
 * which loads the battle scene with EnterLand as the first of its two actions.
 */
#include "game/screens/map/land_ui.h"

#include "engine/base/error.h"
#include "engine/ui/label.h"
#include "game/data/game_data.h"
#include "game/screens/map/rate_ui_element.h"
#include "game/screens/ui_manager.h"

void LandUI::LoadLandData(const LandData& record) {
    SetLandID(record.id);
    rate = record.rate;
    switch (record.state) {
        case LandState::LOCKED: return ChangeState(lockedState);
        case LandState::UNLOCKED: return ChangeState(unlockedState);
        case LandState::CLEAR: return ChangeState(clearState);
    }
}

void LandUI::SetLandID(int value) {
    id = value;
    landIdTxt->SetNumber(id);
}

void LandUI::ChangeState(IUIState& newState, bool recallSeft) {
    SwitchState(currentState, newState, recallSeft, *this);
}

void LandUI::OnClick() {
    if (currentState) currentState->Handle(id, [this] { EnterLand(); }, {});
}

void LandUI::EnterLand() {
    // The level is recorded first, so that PreSetBattleData and the event's listeners run with
    // GameData already naming it.
    GameData::SetPlayingLevel(id);
    UIManager::PreSetBattleData();
    EnterLandEvent.Raise(Rect());
}

void LandUI::ShowOpen(bool open) {
    SetUsable(open);
    // The lock stands in for the stars and the number, so its flag is the opposite of theirs.
    lockIconGO->SetActive(!open);
    rateUIElement->Object().SetActive(open);
    landIdTxt->Object().SetActive(open);
}

void LandUI::RateIt(int stars) { rateUIElement->RateIt(stars); }

bool LandUI::IsAchieve() const { throw NotImplemented(); }
void LandUI::SetIsAchieve(bool /*value*/) { throw NotImplemented(); }
bool LandUI::IsLocked() const { throw NotImplemented(); }
void LandUI::SetIsLocked(bool /*value*/) { throw NotImplemented(); }
