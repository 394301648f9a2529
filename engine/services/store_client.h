#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/enum_names.h"
#include "engine/base/event.h"
#include "engine/services/service_client.h"

inline namespace engine {

struct StoreProduct {
    std::string id;
    std::string title;
    /// In the player's currency, ready to show.
    std::string priceText;
    /// False for a registered product that the store does not sell.
    bool available = false;
};

/// A product that has been paid for.
struct StorePurchase {
    std::int64_t transaction = 0;
    std::string productId;
};

enum class StoreFailure { Cancelled, NotConnected, UnknownProduct, Busy, NoProducts };

constexpr auto NamesOf(StoreFailure) {
    using enum StoreFailure;
    return std::to_array<EnumName<StoreFailure>>({{Cancelled, "Cancelled"},
                                                  {NotConnected, "NotConnected"},
                                                  {UnknownProduct, "UnknownProduct"},
                                                  {Busy, "Busy"},
                                                  {NoProducts, "NoProducts"}});
}

/// Sells consumable products. Its events are raised on the main thread, at the start of a frame.
class StoreClient : public ServiceClient<StoreClient> {
public:
    static std::unique_ptr<StoreClient> MakeLocal();

    /// Registers the products. `connected` or `connectionFailed` follows.
    virtual void Connect(std::vector<std::string> productIds) = 0;

    /// Null for a product that was not registered, and for all until the store is connected.
    virtual const StoreProduct* FindProduct(std::string_view id) const = 0;

    /// Asks the player to pay. `purchased` or `purchaseFailed` follows.
    virtual void Buy(std::string_view productId) = 0;

    /// Closes a purchase for good. Call it in the frame that saves the credit: the two then commit
    /// together, and a purchase is credited exactly once whenever the game is killed.
    virtual void Complete(const StorePurchase& purchase) = 0;

    /// Has `purchased` raised again for each purchase that is still open by then. Connecting does
    /// the same.
    virtual void RedeliverOpenPurchases() = 0;

    /// Asks the store's account for earlier purchases, which arrive through `purchased`. `done`
    /// hears whether the request went through.
    virtual void Restore(std::function<void(bool)> done) = 0;

    Event<> connected;
    Event<StoreFailure> connectionFailed;
    Event<const StorePurchase&> purchased;
    /// With the product's id. The player's own cancel counts as a failure too.
    Event<const std::string&, StoreFailure> purchaseFailed;
};

}  // namespace engine
