#pragma once

#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/base/event.h"
#include "engine/scene/component.h"

inline namespace engine {
class Image;
class Label;
class Picture;
}  // namespace engine

class EvolveProgressBarUI;
class ItemSoldierDetail;
class UpgradePage;

/// The upgrade page's panel for the selected unit: its stats, and the buttons that raise its level
/// for gold or evolve it for cards.
class HeroLvUpPanel : public Component {
public:
    enum class LevelButton { NotGold, Fit, Max };
    enum class EvolveButton { NotCard, Evolve, Max };

    /// After a level-up or an evolve.
    Event<> UpgradedEvent;

    Ref<UpgradePage> upgradePage;
    Ref<EvolveProgressBarUI> evolveProgessUI;
    Ref<Label> unitNameTxt;
    Ref<SceneObject> gridTransform;
    Template<ItemSoldierDetail> itemSoldierTemplate;

    Ref<Image> buttonImage;
    std::array<std::shared_ptr<Picture>, 2> buttonSprites;  ///< Affordable, and not.
    Ref<SceneObject> maxLevelGO;
    Ref<Label> priceTxt;

    Ref<Image> evolveImage;
    std::array<std::shared_ptr<Picture>, 2> evolveSprites;  ///< With stages to come, and without.
    Ref<SceneObject> maxEvolveGO;
    Ref<SceneObject> evolveGO;
    Ref<SceneObject> cardGO;
    Ref<Label> evolveLevelTxt;  ///< Says when the unit evolves next.
    Ref<Label> cardTxt;
    Ref<Image> processImg;

    Ref<SceneObject> lockGO;
    Ref<Label> unlockStageTxt;

    /// Empties the stat rows, for `SetItem` to fill one after another.
    void Clear();
    void SetItem(const std::shared_ptr<Picture>& icon, std::string_view title,
                 std::string_view value);

    void SetEvolve(int evol, int maxEvol);
    void SetName(std::string_view text);
    void SetUnlockState(bool unlocked) { lockGO->SetActive(!unlocked); }
    void SetUnlockInfor(bool unlocked, int unlockStage);

    /// Shows the costs, and sets both buttons by them.
    void SetResourceUpgrade(int card, int maxCard, int goldPrice, int level);
    void ChangeLevelState(LevelButton state);
    void ChangeEvolveState(EvolveButton state);
    LevelButton LevelState() const { return levelState; }
    EvolveButton EvolveState() const { return evolveState; }

    void OnUpgradeButton();
    void OnEvolveButton();

private:
    void RaiseLevel();

    std::vector<Ref<ItemSoldierDetail>> items;
    int itemsInUse = 0;
    LevelButton levelState = LevelButton::NotGold;
    EvolveButton evolveState = EvolveButton::NotCard;
    int price = 0;
};
