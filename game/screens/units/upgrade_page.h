#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "game/data/identifiers.h"
#include "game/data/tables/csv_reader.h"
#include "game/screens/page.h"

inline namespace engine {
class Picture;
}

class HeroCardUI;
class HeroLvUpPanel;
class ModelStand;

/// The menu page on which the miner and the soldiers gain levels and evolve.
class UpgradePage : public Page {
public:
    static constexpr int MAX_EVOLVE = 5;

    static constexpr std::string_view HEALTH = "Health";
    static constexpr std::string_view DAMAGE = "Damage";
    static constexpr std::string_view ATTACK_SPEED = "Atk Speed";
    static constexpr std::string_view ATTACK_RANGE = "Atk Range";
    static constexpr std::string_view MOVE_SPEED = "Move Speed";
    static constexpr std::string_view SPAWN_TIME = "Spawn Time";
    static constexpr std::string_view PRODUCT = "Product";

    Ref<HeroLvUpPanel> heroLvUpPanel;
    std::vector<Ref<HeroCardUI>> heroCardList;  ///< By `UnitIndex`.
    Ref<ModelStand> modelTransform;
    std::shared_ptr<Picture> HEALTH_Spr, DAMAGE_Spr, ATTACK_SPEED_Spr, ATTACK_RANGE_Spr,
        MOVE_SPEED_Spr, SPAWN_TIME_Spr, PRODUCT_Spr;

    /// The gold that raises a unit from that level.
    int GetGold(UnitID unitID, int level);

    /// The cards that evolve a unit of that level, or raise a hero.
    int GetCard(UnitID unitID, int level);

    /// Selects a unit. Nothing is refreshed when it is selected already.
    void ShowHeroInfor(UnitID id);
    void UpdateHeroCard(UnitID unitID);

    /// Raises the selected unit by a level, which has been paid for.
    void OnUpgradeButton();

    /// Takes the cards for the selected unit's evolve.
    void OnEvolve();

    void OnCardChange(UnitID unitID, int newValue);
    void OnGoldChange() { ShowCosts(); }
    void TestAdd5Card();

private:
    void OnEnable() override;
    void OnDisable() override;

    void ShowCosts();
    void ShowStats(UnitID id, int level);

    Ref<HeroCardUI> currentId;
    CSVReader::Table goldData;
    CSVReader::Table cardData;
};
