/*
 * Shows one hero and spends cards on it. Show reads the saved level and cards, fills the labels
 * and settles the button's state. OnUnlockButton acts on that state, changes the saved data and
 * calls Show again, so the panel is always redrawn from what was saved. Costs come through
 * heroPage and its upgradePage, so both must be set before Show is called.
 */
#include "game/screens/heroes/hero_detail_infor_panel.h"

#include "engine/base/error.h"
#include "engine/base/text.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/data/game_data.h"
#include "game/data/services/analytics_manager.h"
#include "game/data/services/analytics_names.h"
#include "game/screens/effects/flourishes.h"
#include "game/screens/heroes/hero_page.h"
#include "game/screens/menu/model_stand.h"
#include "game/screens/units/progress_bars.h"
#include "game/screens/units/upgrade_page.h"

namespace {

using ButtonState = HeroDetailInforPanel::ButtonState;

struct ButtonLook {
    std::string_view text;
    // An index into the panel's buttonSprites. The two UPGRADE looks differ only in this.
    int sprite;
};

/// By `ButtonState`.
constexpr std::array<ButtonLook, 4> ButtonLooks{
    {{"SUMMON", 1}, {"UPGRADE", 0}, {"UPGRADE", 2}, {"FULL", 2}}};

// A hero with all its stars is Full however many cards are left. Lack of cards is tested next, so
// Summon appears only once it can be paid for.
ButtonState StateFor(int stars, bool hasCards) {
    if (stars >= HeroPage::MaxStars) return ButtonState::Full;
    if (!hasCards) return ButtonState::Deactive;
    return stars == 0 ? ButtonState::Summon : ButtonState::Active;
}

void ReportCardsSpent(int cardsLeft) {
    namespace Key = AnalyticsEventKey;
    using AnalyticsEventName::CurrencyChanged_spend;
    const Ref<AnalyticsManager> analytics = AnalyticsManager::Instance();
    analytics->LogEvent(CurrencyChanged_spend, Key::source, Key::UPGRADE_HERO);
    analytics->LogEvent(CurrencyChanged_spend, Key::amount, ToText(cardsLeft));
    analytics->LogEvent(CurrencyChanged_spend, Key::type, Key::CARD_HERO);
}

}  // namespace

void HeroDetailInforPanel::Show(UnitID hero) {
    // Must be set first: CardCost and ShowBasicInfor both read unitID rather than take it as an
    // argument.
    unitID = hero;
    Object().SetActive(true);

    const GameData& data = GameData::Current();
    const int level = UserData::GetUnitUpgradeIndex(hero);
    const int card = UserData::GetUnitCard(hero);
    const int cardMax = CardCost();
    const auto& row = data.talentTreeData.GetUpgradeData(hero, level)->As<HeroUpgradeData>();
    // Stars run one behind the level, so level 3 shows 2 stars.
    ShowBasicInfor(level - 1, card, cardMax, row);
    modelTransform->Show(hero, data.GetEvolve(0));
    ChangeState(StateFor(level - 1, card >= cardMax));
    // The hero already chosen for battle cannot be equipped again.
    equipButton->SetUsable(hero != UserData::SelectedHeroId());
}

void HeroDetailInforPanel::ShowBasicInfor(int stars, int card, int cardMax,
                                          const HeroUpgradeData& row) {
    const HardData& hardData = GameData::Current().hardData;
    heroNameTxt->SetText(hardData.GetUnitName(unitID));
    heroAvatarImg->picture = hardData.GetUnitAvatar(unitID, 0);
    evolveProgressBarUI->UpdateProgress(stars, HeroPage::MaxStars);
    levelProgessBarUI->UpdateProgress(card, cardMax);
    healthTxt->SetNumber(row.hp);
    damageTxt->SetNumber(row.damage);
    attackTxt->SetText(ToText(row.attackSpeed));
    moveSpeedTxt->SetText(ToText(row.moveSpeed));
    rangeTxt->SetText(ToText(row.attackRange));
    ShowSkillInfor(hardData.GetSkillAvatar(row.skillName),
                   hardData.GetSkillDescription(row.skillName));
}

void HeroDetailInforPanel::ShowSkillInfor(const std::shared_ptr<Picture>& skillAvatar,
                                          std::string_view skillDescription) {
    skillAvatarImg->picture = skillAvatar;
    skillDescriptionTxt->SetText(skillDescription);
}

// The card bar gives way to the full sign, since a hero with every star has nothing left to buy.
void HeroDetailInforPanel::ChangeState(ButtonState state) {
    buttonState = state;
    fullGO->SetActive(state == ButtonState::Full);
    levelProgessBarUI->Object().SetActive(state != ButtonState::Full);
    const auto [text, sprite] = At(ButtonLooks, state);
    buttonTxt->SetText(text);
    buttonImage->picture = At(buttonSprites, sprite);
}

void HeroDetailInforPanel::OnUnlockButton() {
    if (buttonState != ButtonState::Summon && buttonState != ButtonState::Active)
        return Flourish::Refuse(buttonImage->Object());
    // The cost has to be taken before UpgradeUnit, because CardCost looks up the current level and
    // would afterwards give the price of the next step.
    GameData::Current().userData.SpentUnitCard(unitID, CardCost());
    UserData::UpgradeUnit(unitID);
    ReportCardsSpent(UserData::GetUnitCard(unitID));
    // Works out the button's state anew, so that another press is judged by the new level and the
    // remaining cards.
    Show(unitID);
    // The roster's card shows the stars as well, and those have just changed.
    heroPage->UpdateHeroCard(unitID);
    UpgradedEvent.Raise();
}

// Only announces the choice; HeroPage hears the event and saves it.
void HeroDetailInforPanel::Equip() {
    EquipEvent.Raise(unitID);
    equipButton->SetUsable(false);
}

int HeroDetailInforPanel::CardCost() const {
    return heroPage->upgradePage->GetCard(unitID, UserData::GetUnitUpgradeIndex(unitID));
}
