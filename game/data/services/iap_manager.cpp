/*
 * Connects the game to the store and turns store purchases into pack events. On start the manager
 * subscribes to the store and, unless a connection was already made, asks it to connect with the
 * ids of all packs that are not chests. A paid purchase is completed only after a listener has
 * been told of it; without a listener it stays open, and OnFrame asks for it again once one
 * appears. The connection flag is kept outside the manager, while the subscription and the note of
 * uncredited purchases belong to each manager.
 */
#include "game/data/services/iap_manager.h"

#include <optional>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/scene/engine_local.h"
#include "game/data/identifiers.h"

namespace {

#if defined(__APPLE__)
constexpr std::string_view Platform = "Apple";
#else
// Names every build that is not for Apple. It is only compared with "Apple" and logged.
constexpr std::string_view Platform = "Linux";
#endif

/// Outlives any one manager.
struct StoreConnection {
    bool isMade = false;
};

/// Product ids, unlike table cells, must match in letter case.
std::optional<IAPItemID> PackOf(std::string_view productId) {
    for (const auto& [item, name] : NamesOf(IAPItemID{})) {
        // Chest ids share the enum with the packs but are not sold through the store, so a chest's
        // name counts as unknown here.
        if (name == productId && !IsChestId(item)) return item;
    }
    return std::nullopt;
}

}  // namespace

bool IAPManager::IsInitialized() const { return EngineLocal<StoreConnection>().isMade; }

void IAPManager::OnStart() {
    // Comes before the early return, because a manager that starts after the connection was made
    // must still hear of purchases.
    Listen(StoreClient::Current());
    if (IsInitialized()) return;
    Log::Info("IAP: Begin to configure our connection to Purchasing");
    InitializePurchasing();
}

void IAPManager::OnFrame() {
    if (!hasUncredited || BuySuccessEvent.ListenerCount() == 0) return;
    // Cleared before the call, so that a purchase which again finds no listener can set it anew
    // and be retried in a later frame.
    hasUncredited = false;
    StoreClient::Current().RedeliverOpenPurchases();
}

void IAPManager::Listen(StoreClient& store) {
    // Both OnStart and InitializePurchasing come here, in either order. The flag makes the second
    // call do nothing; otherwise each purchase would be handled, and credited, twice.
    if (std::exchange(isListening, true)) return;
    store.connected.Add(this, &IAPManager::OnInitialized);
    store.connectionFailed.Add(this, &IAPManager::OnInitializeFailed);
    store.purchased.Add(this, &IAPManager::ProcessPurchase);
    store.purchaseFailed.Add(this, &IAPManager::OnPurchaseFailed);
}

void IAPManager::InitializePurchasing() {
    if (IsInitialized()) return Log::Info("IAP: we are done here init !!!");
    Log::Info("IAP: setup package !!!");
    std::vector<std::string> productIds;
    for (const auto& [item, name] : NamesOf(IAPItemID{})) {
        if (!IsChestId(item)) productIds.emplace_back(name);
    }
    // Subscribes before connecting, so that no answer from the store is missed even when this is
    // called ahead of OnStart.
    Listen(StoreClient::Current());
    StoreClient::Current().Connect(std::move(productIds));
}

void IAPManager::OnInitialized() {
    Log::Info("OnInitialized: PASS");
    // Set before the event is raised, so that a listener can already buy or read prices.
    EngineLocal<StoreConnection>().isMade = true;
    InitializedEvent.Raise();
}

// Leaves the connection flag unset and raises no event, so InitializePurchasing can be called
// again to retry.
void IAPManager::OnInitializeFailed(StoreFailure reason) {
    Log::Info("OnInitializeFailed InitializationFailureReason:" + NameOf(reason));
}

std::string IAPManager::GetProducePriceFromStore(std::string_view id) const {
    const StoreProduct* product = StoreClient::Current().FindProduct(id);
    return product ? product->priceText : "";
}

// Only starts a purchase; the outcome comes later through ProcessPurchase or OnPurchaseFailed. A
// refusal here is just logged and raises no BuyFailEvent.
void IAPManager::BuyProductID(std::string_view productId) {
    if (!IsInitialized()) return Log::Info("BuyProductID FAIL. Not initialized.");
    const StoreProduct* product = StoreClient::Current().FindProduct(productId);
    if (!product || !product->available) {
        return Log::Info(
            "BuyProductID: FAIL. Not purchasing product, either is not found or is not available "
            "for purchase");
    }
    Log::Info(fmt::format("Purchasing product asychronously: '{}'", productId));
    StoreClient::Current().Buy(productId);
}

void IAPManager::ProcessPurchase(const StorePurchase& purchase) {
    const std::string& id = purchase.productId;
    const std::optional<IAPItemID> pack = PackOf(id);
    if (!pack) {
        Log::Info(fmt::format("ProcessPurchase: FAIL. Unrecognized product: '{}'", id));
    } else if (BuySuccessEvent.ListenerCount() == 0) {
        Log::Info(fmt::format("ProcessPurchase: PENDING. Product: '{}'", id));
        hasUncredited = true;
        // Returns without completing the purchase, which is what keeps it open for redelivery.
        return;
    } else {
        Log::Info(fmt::format("ProcessPurchase: PASS. Product: '{}'", id));
        BuySuccessEvent.Raise(static_cast<int>(*pack));
    }
    // In the same frame as the credit, so that the save never holds one without the other.
    StoreClient::Current().Complete(purchase);
}

void IAPManager::OnPurchaseFailed(const std::string& productId, StoreFailure reason) {
    Log::Info(fmt::format("OnPurchaseFailed: FAIL. Product: '{}', PurchaseFailureReason: {}",
                          productId, NameOf(reason)));
    const std::optional<IAPItemID> pack = PackOf(productId);
    // A failure of an unknown product is logged but not raised, as there is no pack value to pass
    // on.
    if (pack && reason != StoreFailure::Cancelled) BuyFailEvent.Raise(static_cast<int>(*pack));
}

void IAPManager::RestorePurchases() {
    if (!IsInitialized()) return Log::Info("RestorePurchases FAIL. Not initialized.");
    if (Platform != "Apple") {
        return Log::Info(fmt::format(
            "RestorePurchases FAIL. Not supported on this platform. Current = {}", Platform));
    }
    Log::Info("RestorePurchases started ...");
    StoreClient::Current().Restore([](bool result) {
        Log::Info("RestorePurchases continuing: " + ToText(result) +
                  ". If no further messages, no purchases available to restore.");
    });
}
