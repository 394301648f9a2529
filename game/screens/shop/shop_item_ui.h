#pragma once

#include "engine/scene/component.h"
#include "game/data/identifiers.h"

/// Something that the shop sells.
class ShopItemUI : public Component {
public:
    enum class PriceType {
        INAP,  ///< Money, through the app store.
        GEM,
        ADS,  ///< A rewarded video.
    };

    struct Price {
        PriceType type = PriceType::INAP;
        int value = 0;
    };

    Price price;
    IAPItemID id = IAPItemID::gold_1;

    void OnClick() { HandleRequest(); }

    /// Starts the store's purchase of this item's product.
    virtual void HandleRequest();

    /// The outcome of any product's purchase, with its `IAPItemID` value.
    virtual void OnFail(int /*product*/) {}
    virtual void OnSuccess(int /*product*/) {}
};
