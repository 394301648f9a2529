#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "framework/core/extensions/misc_extension.h"
#include "framework/services/payment/sole_component.h"

namespace Zentha::Service {

/// The framework's purchase facade, with no store behind it: every purchase and restore "succeeds"
/// at once, nothing is ever owned and every price is 0. Never grant goods on its word; the game's
/// shop does not go through it.
class GamePayment : public SoleComponent<GamePayment> {
public:
    using Callback = std::function<void(bool)>;

    bool Initialized() const { return false; }

    /// Does nothing, and never calls back.
    void Init(std::span<const std::string> /*productIds*/, bool /*interceptPromotionalPurchase*/,
              const Callback& /*onFinished*/) {}

    double GetLocalizedPrice(std::string_view /*packageId*/) const { return 0; }
    std::string GetLocalizedPriceString(std::string_view /*packageId*/) const { return "0"; }
    bool IsProductOwned(std::string_view /*productId*/) const { return false; }

    void Purchase(std::string_view /*packageId*/, const Callback& onPurchased) {
        Common::MiscExtension::Raise(onPurchased, true);
    }

    void Restore(const Callback& onRestore) { Common::MiscExtension::Raise(onRestore, true); }
};

}  // namespace Zentha::Service
