#pragma once

#include <array>

#include "engine/scene/component.h"

class Hero;
class House;
class ISelectable;
class InforHeroUI;
class InforHouseUI;
class InforUI;
class SelectableSwitcher;

/// Shows the panel of the selected hero or house, and keeps it up to date.
class InforUIManager : public Component {
public:
    Ref<SelectableSwitcher> selectableSwitcher;
    Ref<InforHeroUI> inforHero;
    std::array<Ref<InforHouseUI>, 3> inforHouses;  ///< By `HouseRole`.

private:
    void OnCreate() override;

    void OnSelectionChange(ISelectable* selectable);
    void Watch(Hero& hero);
    void Watch(House& house);

    Ref<InforUI> panel;  // Of the latest selection.
};
