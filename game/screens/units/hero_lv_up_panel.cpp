/*
 * Shows the selected unit's stats and costs, and turns presses on its two buttons into level
 * gains. `SetResourceUpgrade` stores the price and derives both button states, which the press
 * handlers then check before anything is paid. The level button pays in gold here, while the
 * evolve button has the page take the cards. Both then meet in `RaiseLevel`, where the page raises
 * the unit and refreshes this panel.
 */
#include "game/screens/units/hero_lv_up_panel.h"

#include "engine/base/error.h"
#include "engine/base/text.h"
#include "game/data/game_constant.h"
#include "game/data/game_data.h"
#include "game/data/services/analytics_manager.h"
#include "game/data/services/analytics_names.h"
#include "game/screens/effects/flourishes.h"
#include "game/screens/units/item_soldier_detail.h"
#include "game/screens/units/progress_bars.h"
#include "game/screens/units/upgrade_page.h"

namespace {

// One unit's limit stands for whichever unit the panel shows.
constexpr int TopLevel = GameConstant::MaxUnitLevel(UnitID::MELEE_1);

// Logs the spending twice, with opposite signs: a price of 50 goes out as an amount of -50 and as
// a value of 50.
void ReportGoldSpent(int price) {
    namespace Key = AnalyticsEventKey;
    using AnalyticsEventName::CurrencyChanged_spend;
    const Ref<AnalyticsManager> analytics = AnalyticsManager::Instance();
    analytics->LogEvent(CurrencyChanged_spend, Key::source, Key::UPGRADE_SOLDIER);
    analytics->LogEvent(CurrencyChanged_spend, Key::amount, ToText(-price));
    analytics->LogEvent(CurrencyChanged_spend, Key::type, Key::GOLD);
    analytics->LogEvent(AnalyticsEventName::spend_virtual_currency,
                        {{Key::virtual_currency_name, Key::GOLD},
                         {Key::value, ToText(price)},
                         {Key::item_name, Key::UPGRADE_SOLDIER}});
}

}  // namespace

// The rows stay in the list for reuse; resetting the count makes `SetItem` start again from the
// first.
void HeroLvUpPanel::Clear() {
    for (const Ref<ItemSoldierDetail>& item : items) item->Clear();
    itemsInUse = 0;
}

void HeroLvUpPanel::SetItem(const std::shared_ptr<Picture>& icon, std::string_view title,
                            std::string_view value) {
    // Copies a new row just when the existing ones are used up. After a soldier's six stats, the
    // miner's four reuse the first four rows, and the other two stay unseen.
    if (itemsInUse == std::ssize(items))
        items.emplace_back(Copy(*itemSoldierTemplate, gridTransform.Get()));
    At(items, itemsInUse++)->Set(icon, title, value);
}

void HeroLvUpPanel::SetEvolve(int evol, int maxEvol) {
    evolveProgessUI->UpdateProgress(evol, maxEvol);
}

void HeroLvUpPanel::SetName(std::string_view text) { unitNameTxt->SetText(text); }

void HeroLvUpPanel::SetUnlockInfor(bool unlocked, int unlockStage) {
    SetUnlockState(unlocked);
    unlockStageTxt->SetText(Format("Unlock at stage {0}.", unlockStage));
}

void HeroLvUpPanel::SetResourceUpgrade(int card, int maxCard, int goldPrice, int level) {
    price = goldPrice;
    priceTxt->SetNumber(price);
    ShowCardProgress(*processImg, *cardTxt, card, maxCard);

    const GameData& data = GameData::Current();
    // The level at which the current stage ends. If that is 10, a unit at level 7 reads "EVOLVE AT
    // LEVEL 10", and at level 10 it reads "EVOLVE".
    const int stageEnd = At(data.evolveLevel, data.GetEvolve(level));
    evolveLevelTxt->SetText(
        stageEnd < TopLevel && level < stageEnd ? "EVOLVE AT LEVEL " + ToText(stageEnd) : "EVOLVE");
    if (level >= TopLevel) {
        ChangeLevelState(LevelButton::Max);
        ChangeEvolveState(EvolveButton::Max);
    } else if (level == stageEnd) {
        // At the end of a stage gold no longer helps: the level button closes, and the cards
        // decide whether the unit can evolve.
        ChangeLevelState(LevelButton::Max);
        ChangeEvolveState(card >= maxCard ? EvolveButton::Evolve : EvolveButton::NotCard);
    } else {
        ChangeLevelState(UserData::IsEnoughGold(price) ? LevelButton::Fit : LevelButton::NotGold);
        ChangeEvolveState(EvolveButton::NotCard);
    }
}

void HeroLvUpPanel::ChangeLevelState(LevelButton state) {
    levelState = state;
    const bool lacksGold = state == LevelButton::NotGold;
    // The flag serves as the index: 0 for the usual picture, which `Max` shares, and 1 when gold
    // is lacking.
    buttonImage->picture = At(buttonSprites, lacksGold);
    priceTxt->color = lacksGold ? Flourish::TooDear : Colors::White;
    maxLevelGO->SetActive(state == LevelButton::Max);
}

void HeroLvUpPanel::ChangeEvolveState(EvolveButton state) {
    evolveState = state;
    evolveImage->picture = At(evolveSprites, state == EvolveButton::Max);
    maxEvolveGO->SetActive(state == EvolveButton::Max);
    evolveGO->SetActive(state == EvolveButton::Evolve);
    cardGO->SetActive(state != EvolveButton::Evolve);
}

void HeroLvUpPanel::OnUpgradeButton() {
    if (levelState != LevelButton::Fit) return Flourish::Refuse(buttonImage->Object());
    GameData::Current().userData.AddGold(-price);
    RaiseLevel();
}

void HeroLvUpPanel::OnEvolveButton() {
    if (evolveState != EvolveButton::Evolve) return Flourish::Refuse(evolveImage->Object());
    // The cards must go first, since their number depends on the level that `RaiseLevel` is about
    // to change.
    upgradePage->OnEvolve();
    RaiseLevel();
}

void HeroLvUpPanel::RaiseLevel() {
    // An evolve takes no gold, yet is reported like any other level: by that level's price.
    const int levelPrice = price;
    // This refreshes the panel and overwrites `price` with the new level's, hence the copy taken
    // above.
    upgradePage->OnUpgradeButton();
    ReportGoldSpent(levelPrice);
    UpgradedEvent.Raise();
}
