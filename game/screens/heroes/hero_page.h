#pragma once

#include <vector>

#include "engine/base/event.h"
#include "game/data/game_constant.h"
#include "game/screens/page.h"

inline namespace engine {
class Rectangle;
}

class HeroBriefInfoCar;
class HeroDetailInforPanel;
class UpgradePage;

/// The menu's roster of heroes, with a mark on the one who goes into battle.
class HeroPage : public Page {
public:
    static constexpr int MaxStars = GameConstant::MaxUnitLevel(UnitID::HERO_1) - 1;

    /// Once another hero has been saved as the chosen one.
    Event<> HeroChosenEvent;

    Ref<UpgradePage> upgradePage;  ///< The scene's, found at creation. It has the card costs.
    Ref<HeroDetailInforPanel> heroDetailInforPanel;
    Ref<Rectangle> heroSelectMarkRTF;
    std::vector<Ref<HeroBriefInfoCar>> heroCardList;

    /// A unit without a card here is ignored.
    void UpdateHeroCard(UnitID unitID);
    void ShowHeroInfor(UnitID id);
    void OnCardChange(UnitID unitID, int /*newValue*/) { UpdateHeroCard(unitID); }
    void OnEquipHero(UnitID heroID);
    void ShowHeroSelectedMark();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    HeroBriefInfoCar* CardOf(UnitID unitID) const;
};
