#pragma once

#include "engine/base/event.h"
#include "game/battle/timers/countdown.h"

inline namespace engine {
class Image;
}

/// A countdown that runs only during the battle and shows what is left of it in an image.
class ProcessBarUI : public RushedCountdown {
public:
    Event<float> OnUpdateEvent;  ///< The remaining fraction, whenever it is shown.
    Ref<Image> fill;             ///< Without one nothing is shown or raised.

    void UpdateFill(float fraction) override;
    void OnHouseUpgrade() {}

private:
    void OnEnable() override { UpdateFill(0); }
    void OnStart() override;
    void OnFrame() override;
};
