#pragma once

#include <string>

#include "engine/ui/button.h"
#include "game/screens/shop/gold_item_ui.h"

/// A chest in the shop. It is bought with gems or a video, and waits in the save to be opened.
class ChestItemUI : public GoldItemUI {
public:
    Ref<Button> buyButton;
    Ref<Button> openButton;

    /// The save's key for whether this chest has been bought.
    std::string ChestIDKey() const { return NameOf(id); }

    /// Shows the package's name and cost. A price in gems is that cost as a number.
    void InitData(int packageId, std::string_view cost, int amount, std::string_view name,
                  std::shared_ptr<Picture> iconSprite) override;

    void Buy();

    /// Opens the chest page, if the chest has been bought.
    void OpenChest();

private:
    void OnStart() override;

    bool IsAffordable() const;
    void OnVideoWatched();
    void MarkBought();
    void UpdateState();
    void ShowAffordability();
};
