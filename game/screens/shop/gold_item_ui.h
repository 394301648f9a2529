#pragma once

#include <memory>
#include <string_view>

#include "engine/base/event.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/screens/shop/shop_item_ui.h"

/// A pack of gold, which it credits when the store reports its purchase.
class GoldItemUI : public ShopItemUI {
public:
    Ref<Image> iconIMG;
    Ref<Label> priceTXT;
    Ref<Label> rewardTXT;
    int reward = 0;

    /// The player has just got what this item sells.
    Event<> bought;

    /// Fills the item from a package. A pack's product is its own `id` and its price the store's,
    /// which fills in once the store has answered. Without an icon the present one stays.
    virtual void InitData(int packageId, std::string_view cost, int amount, std::string_view name,
                          std::shared_ptr<Picture> iconSprite);

    void OnFail(int product) override;
    void OnSuccess(int product) override;

protected:
    void OnStart() override;

    virtual void Credit();

private:
    void ShowStorePrice();
};

/// A pack of gems.
class CristalItemUI : public GoldItemUI {
private:
    void Credit() override;
};
