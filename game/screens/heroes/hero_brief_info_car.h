#pragma once

#include "engine/base/event.h"
#include "engine/scene/component.h"
#include "game/data/identifiers.h"

inline namespace engine {
class Image;
class Label;
}  // namespace engine

class EvolveProgressBarUI;
class LevelProgessBarUI;
struct HardData;

/// One hero's card in the roster.
class HeroBriefInfoCar : public Component {
public:
    enum class ButtonState { Lock, Unlock, Full, ReadyUpgrade, Summon, None };

    /// Not raised for a locked hero.
    Event<UnitID> ClickEvent;

    UnitID id = UnitID::NONE;
    Ref<Image> avatarImg;
    Ref<SceneObject> lockGO;      ///< Also shown on a hero who waits to be summoned.
    Ref<SceneObject> lockHintGO;  ///< Says how a locked hero is won.
    Ref<SceneObject> summonGO;
    Ref<EvolveProgressBarUI> evolveProgressBar;
    Ref<LevelProgessBarUI> cardProgessBar;
    Ref<Label> heroName;

    void SetData(bool isLock, int evolveProgress, int maxEvolveProgress, int cardProgress,
                 int maxCardProgress, const HardData& hardData);
    void ChangeState(ButtonState newState);
    ButtonState State() const { return state; }

    void OnClick();

private:
    ButtonState state = ButtonState::None;
};
