/*
 * Ties the info panel to the latest selection. A selection change fills the matching view with the
 * current values and then subscribes it to later ones, while the select and deselect events only
 * show or hide the panel chosen last. The change event therefore has to come before the select
 * event, which is how `SelectableSwitcher::Select` raises them.
 */
#include "game/screens/overlay/infor_ui_manager.h"

#include "engine/base/error.h"
#include "game/battle/houses/house.h"
#include "game/battle/units/hero.h"
#include "game/battle/units/tower.h"
#include "game/screens/overlay/infor_hero_ui.h"
#include "game/screens/overlay/selectable_switcher.h"

void InforUIManager::OnCreate() {
    selectableSwitcher->SelectionChangeEvent.Add(this, &InforUIManager::OnSelectionChange);
    selectableSwitcher->OnSelectEvent.Add(this, [this] { panel->Show(); });
    selectableSwitcher->OnDeselectEvent.Add(this, [this] { panel->Hide(); });
}

void InforUIManager::OnSelectionChange(ISelectable* selectable) {
    // The null that follows a deselection fails this cast too, so `panel` keeps its last view.
    const auto* handle = dynamic_cast<SelectableWrapper*>(selectable);
    if (!handle) return;
    if (auto* hero = handle->forwardSelectable.As<Hero>()) Watch(*hero);
    if (auto* house = handle->forwardSelectable.As<House>()) Watch(*house);
}

// The listeners are lambdas because these fit inside a std::function, and bound methods do not.
void InforUIManager::Watch(Hero& hero) {
    InforHeroUI& view = *inforHero;
    HeroSkillManager& skills = hero.GetHeroSkillManager();
    view.SetAvatar(hero.heroAvatar, hero.heroSkillAvatar);
    view.SetAtt(hero.Damage());
    view.SetHp(hero.HP(), hero.MaxHp());
    view.UpdatePow(skills.SkillRate());
    skills.HeroSkillRateEvent.RemoveAll();
    skills.HeroSkillRateEvent.Add(&view, [&view](float rate) { view.SetPowFill(rate); });
    // Selecting the same hero again would otherwise leave two listeners that update one view.
    hero.HPChangedEvent.RemoveOwnedBy(&view);
    hero.HPChangedEvent.Add(&view, [&view](int hp, int maxHp) { view.SetHp(hp, maxHp); });
    panel = view;
}

void InforUIManager::Watch(House& house) {
    InforHouseUI& view = *At(inforHouses, house.houseRole);
    view.SetHpFill(house.tower->HPPercent());
    house.tower->HPChangedEvent.RemoveOwnedBy(&view);
    house.tower->HPChangedEvent.Add(&view, [&view](float fill) { view.SetHpFill(fill); });
    panel = view;
}
