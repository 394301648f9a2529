#pragma once

#include <string>
#include <string_view>

#include "engine/base/event.h"
#include "engine/services/store_client.h"
#include "framework/core/singletons/persistent_component_singleton.h"

/// The game's gateway to the app store, which sells the gold and gem packs.
class IAPManager : public PersistentComponentSingleton<IAPManager> {
public:
    /// The `IAPItemID` value of a pack that was paid for. A listener must credit it at once; while
    /// there is none, purchases stay open and are delivered when one appears, in any later launch.
    Event<int> BuySuccessEvent;

    /// The `IAPItemID` value of a pack whose purchase failed. The player's cancel is no failure.
    Event<int> BuyFailEvent;

    /// The store has connected, so its prices are known.
    Event<> InitializedEvent;

    bool IsInitialized() const;
    void InitializePurchasing();

    /// Empty until the store is connected, and for an unknown product.
    std::string GetProducePriceFromStore(std::string_view id) const;

    void BuyProductID(std::string_view productId);

    /// Only Apple's platforms have purchases to restore.
    void RestorePurchases();

private:
    void OnStart() override;
    void OnFrame() override;

    void Listen(StoreClient& store);
    void OnInitialized();
    void OnInitializeFailed(StoreFailure reason);
    void ProcessPurchase(const StorePurchase& purchase);
    void OnPurchaseFailed(const std::string& productId, StoreFailure reason);

    bool isListening = false;
    bool hasUncredited = false;
};
