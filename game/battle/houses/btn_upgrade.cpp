/*
 * Sells the centre house's next age and shows whether it can be bought. Setup ties the button to
 * its house and subscribes to the team's events. A press pays and starts the upgrade, and the done
 * event brings the next icon, price and state. ChangeState drives the widgets and ignores requests
 * once the state is Full.
 */
#include "game/battle/houses/btn_upgrade.h"

#include <iterator>

#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/battle/houses/house.h"
#include "game/battle/houses/house_controls.h"
#include "game/battle/tutorial_hooks.h"
#include "game/battle/wallets.h"
#include "game/data/game_constant.h"
#include "game/data/game_data.h"

namespace {

bool IsLastAgeOfLevel(int age) { return age >= GameData::Current().PlayingLevelData().maxAge; }

}  // namespace

void BtnUpgrade::Setup(House& house) {
    parent = house;
    HouseControls& team = house.Parent();
    const int age = team.Level();
    upgradeIcon->picture = At(upgradeSprites, age);
    // The price is read only where the table has one: with 4 costs, ages 0 to 3 show a price and
    // age 4 skips the lookup.
    if (age < std::ssize(GameData::Current().upgradeAgeCosts)) coinUpgrade->SetNumber(Cost());
    if (IsLastAgeOfLevel(age)) ChangeState(UpgradeState::Full);

    team.OnUpgradeDone.Add(this, &BtnUpgrade::OnUpgradeDone);
    team.OnResetHouse.Add(this, &BtnUpgrade::OnReset);
}

int BtnUpgrade::Cost() const {
    return At(GameData::Current().upgradeAgeCosts, parent->Parent().Level());
}

bool BtnUpgrade::IsNextAgeLocked() const {
    const HouseControls& team = parent->Parent();
    // The computer's ages are never locked; only the player's unlock records are consulted.
    return team.IsPlayer() && !UserData::GetAgeUnlockState(team.Level() + 1);
}

void BtnUpgrade::ChangeState(UpgradeState state) {
    using enum UpgradeState;
    if (curState == Full) return;
    curState = state;
    if (state == Full) return Object().SetActive(false);

    const bool isOffered = state == Avaible || state == EnoughGold;
    // Full hides the whole object, so this brings it back after a reset.
    if (state == Avaible) Object().SetActive(true);
    // During an upgrade the lock keeps its last look, while the button is disabled and the cancel
    // control appears.
    if (state != Upgrade) lockUpgrade->SetActive(!isOffered);
    button->SetUsable(isOffered);
    cancelUpgrade->SetActive(state == Upgrade);
}

void BtnUpgrade::ButtonUpgrade() {
    if (parent->State() != HouseState::AVAIABLE) return;
    if (!parent->Parent().IsPlayer()) return parent->Upgrade();

    if (!BattleWallet::Of(TeamID::PLAYER).UpgradeByGold(Cost())) return;
    parent->Upgrade();
    TutorialHooks::CompleteCurrentStep();
}

void BtnUpgrade::ButtonCancelUpgrade() {
    if (parent->State() != HouseState::UPGRADE) return;
    parent->CancelUpgrade();
    ChangeState(UpgradeState::Avaible);
    // Cost() reads the current level, so the refund matches the payment only while the level is
    // unchanged since the purchase.
    if (parent->Parent().IsPlayer()) BattleWallet::Of(TeamID::PLAYER).IncreaseGold(Cost());
}

void BtnUpgrade::OnUpgradeDone(int age) {
    // The age MAX_AGE - 1 has no successor, so the unlock lookup is skipped for it.
    const bool hasNextAge = age + 1 < GameConstant::MAX_AGE;
    if (hasNextAge && IsNextAgeLocked()) return ChangeState(UpgradeState::Unavailable);

    upgradeIcon->picture = At(upgradeSprites, age);
    const bool isFull = IsLastAgeOfLevel(age);
    if (!isFull) coinUpgrade->SetNumber(Cost());
    ChangeState(isFull ? UpgradeState::Full : UpgradeState::Avaible);
    Log::Info(Format("{0}____{1}", isFull, curState));
}

void BtnUpgrade::OnCompleteProcessUnit() {
    ChangeState(IsNextAgeLocked() ? UpgradeState::Unavailable : UpgradeState::Avaible);
}

void BtnUpgrade::OnReset() {
    // Assigned directly first, because ChangeState returns at once while the state is Full.
    curState = UpgradeState::Avaible;
    ChangeState(UpgradeState::Avaible);
}
