#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/base/ref.h"
#include "engine/services/service_sheet.h"
#include "engine/services/store_client.h"

inline namespace engine {

/// A store that takes no money. It sells what config/store.json lists, on a sheet marked as a test
/// purchase, and keeps its journal of open purchases in the save.
class LocalStore final : public StoreClient {
public:
    /// The names of the sheet's buttons.
    static constexpr std::string_view BuyButton = "StoreBuy";
    static constexpr std::string_view CancelButton = "StoreCancel";

    struct Listing {
        std::string title;
        std::string price;
    };

    /// Throws when the catalogue is missing or has a flaw.
    LocalStore();

    /// Those that were paid for and have not been completed, oldest first.
    static std::vector<StorePurchase> OpenPurchases();

    void Connect(std::vector<std::string> productIds) override;
    const StoreProduct* FindProduct(std::string_view id) const override;
    void Buy(std::string_view productId) override;
    void Complete(const StorePurchase& purchase) override;
    void RedeliverOpenPurchases() override;
    void Restore(std::function<void(bool)> done) override;

private:
    void Poll() override;
    void FinishConnecting(const std::vector<std::string>& productIds);
    void Fail(std::string productId, StoreFailure reason);
    void TakeAnswer();
    void Deliver(const StorePurchase& purchase);

    std::map<std::string, Listing> catalogue;
    std::vector<StoreProduct> products;
    /// What the next frame starts with.
    std::vector<std::function<void()>> due;
    Ref<ServiceSheet> sheet;
    std::string offeredId;
};

}  // namespace engine
