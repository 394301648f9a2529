/*
 * Connects the unit cards, the detail panel and the model on show with the player's saved
 * progress. Clicking a card selects its unit, and changes of cards or gold refresh the costs while
 * the page is enabled. The selection must exist before costs are shown or a level is raised, so
 * enabling the page selects a first unit. For an evolve, the panel calls `OnEvolve` and then
 * `OnUpgradeButton`, because the card price is read from the level before the raise.
 */
#include "game/screens/units/upgrade_page.h"

#include "engine/base/error.h"
#include "engine/base/text.h"
#include "game/data/game_constant.h"
#include "game/data/game_data.h"
#include "game/data/game_utilities.h"
#include "game/screens/menu/model_stand.h"
#include "game/screens/units/hero_card_ui.h"
#include "game/screens/units/hero_lv_up_panel.h"

namespace {

// Columns are found by the unit's name; `at` throws if the row has no such column.
int Cost(const CSVReader::Table& table, int row, UnitID unit) {
    return Parse<int>(At(table, row).at(NameOf(unit)));
}

/// The age that trains the unit; -1 for the miner, who has no grade.
int AgeOf(UnitID unit) { return (UnitIndex(unit) - 1) % GameConstant::MAX_AGE; }

}  // namespace

void UpgradePage::OnEnable() {
    UserData& userData = GameData::Current().userData;
    userData.OnChangeCardEvent.Add(this, &UpgradePage::OnCardChange);
    userData.OnChangeGoldEvent.Add(this, &UpgradePage::OnGoldChange);
    for (const Ref<HeroCardUI>& card : heroCardList) {
        card->ClickEvent.Add(this, &UpgradePage::ShowHeroInfor);
        UpdateHeroCard(card->id);
    }
    // When the page is enabled again with this unit still selected, the call returns at once and
    // refreshes nothing.
    ShowHeroInfor(UnitID::MELEE_1);

    // The purse may have changed while nobody here was listening.
    ShowCosts();
}

void UpgradePage::OnDisable() {
    UserData& userData = GameData::Current().userData;
    userData.OnChangeCardEvent.RemoveOwnedBy(this);
    userData.OnChangeGoldEvent.RemoveOwnedBy(this);
    for (const Ref<HeroCardUI>& card : heroCardList) {
        // Skips references that are empty by the time the page is disabled.
        if (card) card->ClickEvent.RemoveOwnedBy(this);
    }
}

int UpgradePage::GetGold(UnitID unitID, int level) {
    // The table is read on first use and kept for later calls.
    if (goldData.empty()) goldData = GameData::Current().dataReader.GetGoldData();
    // Levels count from 1 and rows from 0, so the price for leaving level 1 is in row 0.
    return Cost(goldData, level - 1, unitID);
}

int UpgradePage::GetCard(UnitID unitID, int level) {
    if (cardData.empty()) cardData = GameData::Current().dataReader.GetCardData();
    // Integer division lets neighbouring levels share a row. With ten levels to a row, levels 1 to
    // 10 would use row 0 and level 11 row 1.
    return Cost(cardData, (level - 1) / DataReader::LevelsPerCardRow, unitID);
}

void UpgradePage::ShowHeroInfor(UnitID id) {
    if (currentId && currentId->id == id) return;
    if (currentId) currentId->OnDeselect();
    // Must be set before `ShowCosts`, which reads the unit from it.
    currentId = At(heroCardList, UnitIndex(id));
    currentId->OnSelect();

    const GameData& data = GameData::Current();
    const int level = UserData::GetUnitUpgradeIndex(id);
    ShowCosts();
    heroLvUpPanel->SetName(data.hardData.GetUnitName(id));
    heroLvUpPanel->SetUnlockInfor(UserData::GetUnitUnlockState(id),
                                  data.hardData.GetUnlockState(id));
    ShowStats(id, level);
    modelTransform->Show(id, data.GetEvolve(level));
}

void UpgradePage::ShowCosts() {
    const UnitID id = currentId->id;
    const int level = UserData::GetUnitUpgradeIndex(id);
    // Stages count from 0 but stars from 1, so a unit in its first stage shows one star of five.
    heroLvUpPanel->SetEvolve(GameData::Current().GetEvolve(level) + 1, MAX_EVOLVE);
    heroLvUpPanel->SetResourceUpgrade(UserData::GetUnitCard(id), GetCard(id, level),
                                      GetGold(id, level), level);
}

void UpgradePage::ShowStats(UnitID id, int level) {
    HeroLvUpPanel& panel = *heroLvUpPanel;
    panel.Clear();
    // Returns after the clearing, so a hero shows no stat rows rather than those of the unit
    // before.
    if (IsHeroId(id)) return;

    const BaseUpgradeData& row = *GameData::Current().talentTreeData.GetUpgradeData(id, level);
    panel.SetItem(HEALTH_Spr, HEALTH, ToText(row.hp));
    if (GameUtilities::GetUnitType(id) == UnitType::FARMER) {
        // The cast relies on the miner's rows being of this type; the other units that get here
        // are read as soldiers.
        panel.SetItem(PRODUCT_Spr, PRODUCT, ToText(row.As<MinerUpgradeData>().production));
    } else {
        const auto& soldier = row.As<SoldierUpgradeData>();
        panel.SetItem(DAMAGE_Spr, DAMAGE, ToText(soldier.damage));
        panel.SetItem(ATTACK_SPEED_Spr, ATTACK_SPEED, ToText(soldier.attackSpeed));
        panel.SetItem(ATTACK_RANGE_Spr, ATTACK_RANGE, ToText(soldier.attackRange));
    }
    panel.SetItem(MOVE_SPEED_Spr, MOVE_SPEED, ToText(row.moveSpeed));
    panel.SetItem(SPAWN_TIME_Spr, SPAWN_TIME, ToText(row.spawnTime));
}

// Redraws one card from saved progress, whether or not its unit is selected.
void UpgradePage::UpdateHeroCard(UnitID unitID) {
    const GameData& data = GameData::Current();
    const int level = UserData::GetUnitUpgradeIndex(unitID);
    const int stage = data.GetEvolve(level);
    At(heroCardList, UnitIndex(unitID))
        ->SetData(data.hardData.GetUnitAvatar(unitID, stage), data.hardData.GetUnitType(unitID),
                  AgeOf(unitID), level, stage + 1, MAX_EVOLVE, UserData::GetUnitCard(unitID),
                  GetCard(unitID, level));
}

void UpgradePage::OnUpgradeButton() {
    const UnitID id = currentId->id;
    UserData::UpgradeUnit(id);
    // Without this, `ShowHeroInfor` would see the same unit selected and return before refreshing
    // the stats, costs and model.
    currentId = nullptr;
    ShowHeroInfor(id);
    UpdateHeroCard(id);
}

void UpgradePage::OnEvolve() {
    const UnitID id = currentId->id;
    // Priced by the level the unit still has, so this must run before the level is raised.
    GameData::Current().userData.SpentUnitCard(id, GetCard(id, UserData::GetUnitUpgradeIndex(id)));
}

void UpgradePage::OnCardChange(UnitID unitID, int /*newValue*/) {
    ShowCosts();
    // Card counts can change for units beyond this page's list, which have no card to redraw.
    if (UnitIndex(unitID) < std::ssize(heroCardList)) UpdateHeroCard(unitID);
}

void UpgradePage::TestAdd5Card() { GameData::Current().userData.AddUnitCard(UnitID::MELEE_1, 5); }
