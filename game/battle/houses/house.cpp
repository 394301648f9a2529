/*
 * Runs one house of a team. `Setup` wires the tower, the shop buttons and the badge; after that,
 * orders join `listUnit`, whose head is timed by `processBar`. When its time is up,
 * `TrainingProcessDone` drops the head and starts the next. An age upgrade uses the same
 * `processBar`, so `state` tells which of the two is running, and `TrainingUnit` refuses units
 * during an upgrade. A finished upgrade goes to the parent first, whose `OnUpgradeDone` event then
 * comes back to each house.
 */
#include "game/battle/houses/house.h"

#include <algorithm>
#include <iterator>
#include <ranges>

#include "engine/base/error.h"
#include "engine/base/text.h"
#include "engine/render/particle_effect.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/ui/audio/audio_manager.h"
#include "game/battle/game_manager.h"
#include "game/battle/houses/btn_buy_unit.h"
#include "game/battle/houses/btn_upgrade.h"
#include "game/battle/houses/house_controls.h"
#include "game/battle/houses/house_trainning_ui.h"
#include "game/battle/pools/pool_containers.h"
#include "game/battle/timers/process_bar_ui.h"
#include "game/battle/units/game_unit.h"
#include "game/battle/units/tower.h"
#include "game/data/game_constant.h"
#include "game/data/game_data.h"
#include "game/data/game_utilities.h"

namespace {

constexpr float BadgeHeight = 5;

/// Below this level, upgrades are quick until the level's tutorial has been passed.
constexpr int FirstFullLengthLevel = 4;

// Searches by id and throws when there is no such row, so the result is always valid. It refers
// into `rows` and must not outlive them.
template <class Row>
const Row& RowOf(const std::vector<Row>& rows, int id) {
    const auto row = std::ranges::find(rows, id, &Row::id);
    if (row == rows.end()) throw Error("The configuration has no row for house {}.", id);
    return *row;
}

}  // namespace

void House::Setup(HouseControls& owner) {
    parent = owner;
    listUnit.reserve(UsualCrowd);
    const int age = owner.Level();
    tower = Object().Get<Tower>();
    tower->DieEvent.Add(this, &House::DestroyHouse);

    // Fills `listItem`, which `SetupShop` walks, so it has to come first.
    LoadHouseData(age);
    OnChangeModel(age);
    SetupShop(age);
    OnResetHouse();

    // After the buttons' listeners, which rely on going first.
    owner.OnUpgradeDone.Add(this, &House::OnUpgradeDone);
    owner.OnResetHouse.Add(this, &House::OnResetHouse);
    if (owner.IsPlayer()) TakeBadge();
}

void House::LoadHouseData(int age) {
    const GameData& data = GameData::Current();
    const HouseData& row = RowOf(data.houseDatas, id);
    tower->SetHP(row.hp);
    tower->InitHealthBar();

    // A second load replaces the slots instead of adding to them.
    listItem.clear();
    for (int slot = 0; slot < std::ssize(row.unitIDs); ++slot) {
        const UnitID unit = At(row.unitIDs, slot);
        AddItem({unit, data.talentTreeData.GetUnitPrice(unit), At(row.trainUnitTimes, slot)});
    }
    SetHouseAvatar(age);
}

void House::SetHouseAvatar(int age) {
    // One test covers both references, as `nameHouse` is set up together with `avatarHouse`.
    if (!avatarHouse) return;
    const HouseAvatar& row = RowOf(GameData::Current().hardData.houseAvatars, id);
    avatarHouse->picture = At(row.houseAvatars, age);
    nameHouse->SetText(Format("{0} {1}", houseRole, GameUtilities::ConvertAgeText(age)));
}

void House::SetupShop(int age) {
    if (btnUpgrade) btnUpgrade->Setup(*this);
    for (int slot = 0; slot < std::ssize(listItem); ++slot) {
        const ItemUnit& item = At(listItem, slot);
        BtnBuyUnit* button = &*At(btnBuyUnits, slot);
        button->SetIndex(slot, *this);
        button->SetUnit(item.id, item.price, item.trainingTime, slot);
        // A slot opens at the age of its own number: at age 1, slots 0 and 1 are on sale and slot
        // 2 is locked.
        button->ChangeState(age < slot ? BuyState::Lock : BuyState::Avaible);
        parent->OnUpgradeDone.Add(button, &BtnBuyUnit::Upgrade);
        parent->BuyUnit.Add(button, [button](UnitID unit) { button->BuyAnUnit(unit); });
    }
}

void House::TakeBadge() {
    const Vec3 place = tfHouse->Position() + Axis::Up * BadgeHeight;
    HouseTrainningUI& badge = SpawnFrom<BasicUnitPoolContainer>(*trainningUITemplate, place);
    trainningUI = badge;
    At(badge.icons, HouseTrainningState::Trainning) = traingIcon;
    badge.SetAmount(0);
    badge.UpdateFill(0);  // No timer runs in the lobby, where a purchase shows it already.
    // Drops earlier listeners, so that the bar feeds this badge alone.
    processBar->OnUpdateEvent.RemoveAll();
    processBar->OnUpdateEvent.Add(&badge, &HouseTrainningUI::UpdateFill);
}

void House::AddToBadge(int change) {
    if (trainningUI) trainningUI->SetAmount(trainningUI->Amount() + change);
}

void House::OnChangeModel(int age) {
    if (houseModel) houseModel->DestroyNow();
    houseModel = Copy(*At(tower->IsAlive() ? ageHouseModels : destroyedModels, age), &Object());
}

void House::DestroyHouse() { OnChangeModel(parent->Level()); }

void House::TrainingUnit(int indexID, BtnBuyUnit& buyUnit,
                         const std::function<void(bool)>& callback) {
    const bool accepted = state != HouseState::UPGRADE;
    callback(accepted);
    if (!accepted) return;

    // A queue and an upgrade would compete for the one timer, so a queued unit rules out
    // upgrading.
    if (btnUpgrade) btnUpgrade->ChangeState(UpgradeState::Unavailable);
    NewQueueUnit(indexID, buyUnit);
    StartProcess();
}

void House::NewQueueUnit(int indexID, BtnBuyUnit& buyUnit) {
    listUnit.push_back({indexID, buyUnit});
    // Set before the amount changes, because `SetAmount` picks the icon and the text by this
    // state.
    if (trainningUI) trainningUI->state = HouseTrainningState::Trainning;
    AddToBadge(1);
}

void House::StartProcess() {
    // A new order only waits in the queue while the timer runs. Past this line the queue must not
    // be empty, as its head is read.
    if (processBar->IsStarted()) return;
    const BtnBuyUnit& head = *At(listUnit, 0).buyUnit;
    processBar->fill = head.processBar;
    processBar->NewProcess([this] { TrainingProcessDone(); }, head.TrainingTime());
    state = HouseState::TRAINING;
}

// Runs as the timer's completion. The head has to leave the queue before `StartProcess` reads
// element 0, or the same unit would be trained again. With slots 0, 0, 2 queued, the first 0 goes,
// the badge drops from 3 to 2 and the second 0 starts.
void House::TrainingProcessDone() {
    At(listUnit, 0).buyUnit->TrainingDone();
    listUnit.erase(listUnit.begin());
    AddToBadge(-1);
    if (!listUnit.empty()) return StartProcess();

    if (btnUpgrade) btnUpgrade->OnCompleteProcessUnit();
    state = HouseState::AVAIABLE;
}

void House::CancelUnit(int indexID, bool final) {
    // Searching from the back spares the unit in training for as long as the slot has another.
    // With slots 0, 1, 0 queued, cancelling slot 0 leaves 0, 1.
    const auto last = std::ranges::find(listUnit | std::views::reverse, indexID, &BuyUnit::indexID);
    if (last != listUnit.rend()) {
        // `base()` of a reverse iterator points one past the element found.
        listUnit.erase(std::prev(last.base()));
        AddToBadge(-1);
    }
    if (final) processBar->CancelProcess();

    if (!listUnit.empty()) {
        // Does nothing while the timer still runs; after a cancel it gives the new head its full
        // training time.
        StartProcess();
    } else if (btnUpgrade) {
        state = HouseState::AVAIABLE;
        btnUpgrade->OnCompleteProcessUnit();
    }
}

void House::OnResetHouse() {
    if (btnUpgrade) btnUpgrade->OnCompleteProcessUnit();
    processBar->CancelProcess();
    state = HouseState::AVAIABLE;
    listUnit.clear();
    for (const Ref<BtnBuyUnit>& button : btnBuyUnits) button->ClearQueue();
}

// Level 3 with its tutorial not yet passed gets the tutorial time, level 4 the configured one. The
// configured times are indexed by the age being left, so element 0 is the step from age 0 to age
// 1.
float House::UpgradeTime() const {
    const int level = GameData::PlayingLevel();
    if (level < FirstFullLengthLevel && !UserData::HasPassTut(level)) {
        return GameConstant::TUTORIAL_UPGRADE_TIME;
    }
    return At(GameData::Current().upgradeAgeTimes, parent->Level());
}

// Expects an idle timer: `NewProcess` would swap the completion of a running countdown but leave
// its remaining time as it was.
void House::Upgrade() {
    if (btnUpgrade) processBar->fill = btnUpgrade->processBar;
    // Completes at the parent, which raises the team's age and then informs all its houses, this
    // one included.
    processBar->NewProcess([this] { parent->UpgradeLevelDone(); }, UpgradeTime());
    state = HouseState::UPGRADE;
    SetAllState(BuyState::Upgrade);
    if (btnUpgrade) btnUpgrade->ChangeState(UpgradeState::Upgrade);
    if (trainningUI) trainningUI->state = HouseTrainningState::Upgrade;
    AddToBadge(1);
    UpgradeBeginEvent.Raise();
}

void House::CancelUpgrade() {
    processBar->CancelProcess();
    SetAllState(BuyState::Avaible);
    state = HouseState::AVAIABLE;
    // Takes back the 1 that `Upgrade` added to show the badge.
    AddToBadge(-1);
    UpgradeCancelEvent.Raise();
}

void House::OnUpgradeDone(int age) {
    // Each house of the team gets this call, but only the one that timed the upgrade added 1 to
    // its badge, so only that one takes it off.
    if (state == HouseState::UPGRADE) {
        SetAllState(BuyState::Avaible);
        AddToBadge(-1);
    }
    UnlockBuy(age);
    state = HouseState::AVAIABLE;

    OnChangeModel(age);
    vfxUpgrade->Play();
    SetHouseAvatar(age);
    // The ratio compounds with each age: at a ratio of 1.5, two upgrades make training 2.25 times
    // as fast. The centre house is left out, and with it the upgrade timer.
    if (houseRole != HouseRole::CENTER) {
        processBar->speedFactor *= GameData::Current().ratioSpeedAge;
    }
    UpgradeCompleteEvent.Raise();
}

// The new age is also the number of the slot that it opens. With three buttons, age 2 opens the
// last one and age 3 changes nothing.
void House::UnlockBuy(int indexID) {
    if (indexID < std::ssize(btnBuyUnits)) At(btnBuyUnits, indexID)->ChangeState(BuyState::Avaible);
}

void House::SetAllState(BuyState buyState) {
    for (const Ref<BtnBuyUnit>& button : btnBuyUnits) button->ChangeState(buyState);
}

void House::KnockShop() {
    if (GameManager::Instance()->GetGameState() == GameState::BATTLE) parent->OpenShopInHouse(this);
}

void House::OnSelect() {
    MakePickSound();
    if (vfxSelect) vfxSelect->Play();
}

void House::OnDeselect() {
    tower->HPChangedEvent.RemoveAll();
    if (!vfxSelect) return;
    vfxSelect->Stop();
    vfxSelect->Clear();
}

void House::MakePickSound() { Utilities::Components::AudioManager::TryPlaySFX(selectedSfxID, 3); }
