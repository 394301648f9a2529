#pragma once

#include "engine/ui/button.h"
#include "game/screens/map/land_interfaces.h"
#include "game/screens/map/land_states.h"

inline namespace engine {
class Label;
}

class RateUIElement;
struct LandData;

/// One level's button on the world map.
class LandUI : public Button, public IAchievable, public IUnlockable, public IRate {
public:
    static inline LandLockedState lockedState;
    static inline LandUnlockState unlockedState;
    static inline LandClearState clearState;

    /// With the button's rectangle, once its battle has been prepared.
    Event<Rectangle&> EnterLandEvent;

    Ref<SceneObject> lockIconGO;
    Ref<RateUIElement> rateUIElement;
    Ref<Label> landIdTxt;

    void LoadLandData(const LandData& record);
    void SetLandID(int value);
    void ChangeState(IUIState& newState, bool recallSeft = false);

    /// Starts the level's battle. A button that was never loaded does nothing.
    void OnClick();
    using Button::OnClick;

    void Lock() override { ShowOpen(false); }
    void Unlock() override { ShowOpen(true); }
    void Achieve() override { Unlock(); }

    int Rate() const override { return rate; }
    void SetRate(int value) override { rate = value; }
    void RateIt(int stars) override;

    // The state says all this; these four throw.
    bool IsAchieve() const override;
    void SetIsAchieve(bool value) override;
    bool IsLocked() const override;
    void SetIsLocked(bool value) override;

private:
    void ShowOpen(bool open);
    void EnterLand();

    IUIState* currentState = nullptr;
    int id = 0;
    int rate = 0;
};
