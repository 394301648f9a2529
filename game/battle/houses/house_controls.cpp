/*
 * Keeps what a team's houses share: their age and their orders. `GameManager` stores one age for
 * the player and one for the computer, and `Level` and `SetLevel` choose by team. The centre
 * house's timer ends in `UpgradeLevelDone`, which raises the age and tells the houses through
 * `OnUpgradeDone`.
 */
#include "game/battle/houses/house_controls.h"

#include <algorithm>

#include "engine/base/error.h"
#include "engine/ui/label.h"
#include "framework/ui/audio/audio_manager.h"
#include "game/battle/game_manager.h"
#include "game/battle/houses/btn_upgrade.h"
#include "game/battle/houses/house.h"
#include "game/battle/units/tower.h"

House& HouseControls::CenterHouse() const { return *At(houses, 1); }

int HouseControls::Level() const {
    const GameManager& manager = *GameManager::Instance();
    return IsPlayer() ? manager.PlayerAge() : manager.NpcAge();
}

void HouseControls::SetLevel(int age) {
    GameManager& manager = *GameManager::Instance();
    IsPlayer() ? manager.SetPlayerAge(age) : manager.SetNpcAge(age);
}

const std::vector<Ref<ITargetable>>& HouseControls::Attackers() {
    attackers.clear();
    for (const Ref<House>& house : houses) {
        for (const Ref<ITargetable>& attacker : house->tower->Attackers()) {
            // One unit may be attacking several towers, but is listed once.
            if (std::ranges::find(attackers, attacker) == attackers.end()) {
                attackers.push_back(attacker);
            }
        }
    }
    return attackers;
}

bool HouseControls::IsUnderAttack() const {
    return std::ranges::any_of(
        houses, [](const Ref<House>& house) { return !house->tower->Attackers().empty(); });
}

void HouseControls::Setup() {
    attackers.reserve(UsualCrowd);
    for (const Ref<House>& house : houses) house->Setup(*this);
}

void HouseControls::PlayGame() {
    SetLevel(0);
    OnResetHouse.Raise();
}

void HouseControls::UpgradeHouse() { CenterHouse().btnUpgrade->ButtonUpgrade(); }

void HouseControls::UpgradeLevelDone() {
    if (IsPlayer()) MakeUpgradeSuccessSound();
    const int age = Level() + 1;
    // Stored before the event, so that a listener asking for `Level` gets the new age.
    SetLevel(age);
    OnUpgradeDone.Raise(age);
    if (levelDebugTxt) levelDebugTxt->SetNumber(age);
}

void HouseControls::OpenShopInHouse(Ref<House> house) {
    if (curHouse) curHouse->CloseShop();
    // The same house again gives null and so stays closed. Null from `BtnCloseAllShop` ends as
    // null too, whether or not a shop was open.
    curHouse = house == curHouse ? nullptr : house;
    if (curHouse) curHouse->OpenShop();
}

// True for a unit sold by a house that is upgrading, since its `TrainingUnit` would refuse the
// order.
bool HouseControls::DropsOrderFor(UnitID unitID) const {
    return std::ranges::any_of(houses, [unitID](const Ref<House>& house) {
        return house->State() == HouseState::UPGRADE &&
               std::ranges::count(house->Items(), unitID, &ItemUnit::id) > 0;
    });
}

// False while the centre house trains as well as while it upgrades, as both need its one timer.
bool HouseControls::TakesUpgradeOrder() const {
    return CenterHouse().State() == HouseState::AVAIABLE;
}

void HouseControls::MakeUpgradeSuccessSound() {
    Utilities::Components::AudioManager::TryPlaySFX(upgradeSuccessSfxID, 1);
}
