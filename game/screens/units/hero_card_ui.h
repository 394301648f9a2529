/*
 * Declares a card that shows a unit's portrait, level and progress and reports clicks by unit id.
 * The card does not select itself: a click just raises the event, and its listener calls back to
 * switch the highlight.
 */
#pragma once

#include <memory>

#include "engine/base/event.h"
#include "engine/scene/component.h"
#include "game/data/identifiers.h"

inline namespace engine {
class Image;
class Label;
class Picture;
}  // namespace engine

class EvolveProgressBarUI;
class LevelProgessBarUI;

/// One unit's card on the upgrade page.
class HeroCardUI : public Component {
public:
    Event<UnitID> ClickEvent;

    // Goes out with each click and decides the lock, so it must match the unit whose data is
    // shown.
    UnitID id = UnitID::NONE;
    Ref<Image> avatarImg;
    Ref<Image> typeIconImg;
    Ref<Label> ageTxt;
    Ref<Label> levelTxt;
    Ref<EvolveProgressBarUI> evolveProgressBar;
    Ref<LevelProgessBarUI> levelProgessBar;
    Ref<SceneObject> lockGO;
    Ref<SceneObject> hightlightSelected;

    void SetData(const std::shared_ptr<Picture>& avatar, const std::shared_ptr<Picture>& typeIcon,
                 int age, int level, int evolveProgress, int maxEvolveProgress, int lvlProgress,
                 int maxLvlProgress);

    void OnClick() { ClickEvent.Raise(id); }
    void OnSelect() { hightlightSelected->SetActive(true); }
    void OnDeselect() { hightlightSelected->SetActive(false); }
};
