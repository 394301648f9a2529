#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/base/date_time.h"
#include "framework/services/payment/game_payment.h"
#include "framework/services/payment/sole_component.h"

namespace Zentha::Service {

/// Forwards to the scene's `GamePayment`, and so gives its fixed results. Throws Error without one.
class PaymentHelper : public SoleComponent<PaymentHelper> {
public:
    /// Looks through the loaded scenes while none is registered.
    static Ref<PaymentHelper> Instance() {
        if (!SoleComponent::Instance()) SetInstance(SceneObject::FindAnywhere<PaymentHelper>());
        return SoleComponent::Instance();
    }

    void InitProducts(std::span<const std::string> skus, const GamePayment::Callback& onFinished) {
        GamePayment::Instance()->Init(skus, /*interceptPromotionalPurchase=*/true, onFinished);
    }

    void Purchase(std::string_view sku, const GamePayment::Callback& action) {
        GamePayment::Instance()->Purchase(sku, action);
    }

    std::optional<Moment> SubscriptionExpireDate(std::string_view /*packageId*/) const {
        return std::nullopt;
    }

    double GetLocalizedPrice(std::string_view packageId) const {
        return GamePayment::Instance()->GetLocalizedPrice(packageId);
    }

    std::string GetLocalizedPriceString(std::string_view packageId) const {
        return GamePayment::Instance()->GetLocalizedPriceString(packageId);
    }
};

}  // namespace Zentha::Service
