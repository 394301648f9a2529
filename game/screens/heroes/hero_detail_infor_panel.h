#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "engine/base/event.h"
#include "engine/scene/component.h"
#include "game/data/identifiers.h"

inline namespace engine {
class Button;
class Image;
class Label;
class Picture;
}  // namespace engine

class EvolveProgressBarUI;
class HeroPage;
class LevelProgessBarUI;
class ModelStand;
struct HeroUpgradeData;

/// Everything about one hero, with the buttons that summon or upgrade it for cards and that take it
/// into battle. Level 1 is a hero not yet summoned; each level above it is a star.
class HeroDetailInforPanel : public Component {
public:
    enum class ButtonState { Summon, Active, Deactive, Full };

    Event<UnitID> EquipEvent;

    /// After a summon or an upgrade.
    Event<> UpgradedEvent;

    Ref<HeroPage> heroPage;
    Ref<Label> heroNameTxt;
    Ref<Image> heroAvatarImg;
    Ref<Label> healthTxt, damageTxt, rangeTxt, attackTxt, moveSpeedTxt;
    Ref<Image> skillAvatarImg;
    Ref<Label> skillDescriptionTxt;
    Ref<EvolveProgressBarUI> evolveProgressBarUI;
    Ref<LevelProgessBarUI> levelProgessBarUI;
    std::array<std::shared_ptr<Picture>, 3> buttonSprites;  ///< Upgrade, summon and out of reach.
    Ref<Image> buttonImage;
    Ref<Label> buttonTxt;
    Ref<SceneObject> fullGO;
    Ref<ModelStand> modelTransform;
    Ref<Button> equipButton;

    void Show(UnitID hero);
    void Hide() { Object().SetActive(false); }

    void ShowBasicInfor(int stars, int card, int cardMax, const HeroUpgradeData& row);
    void ShowSkillInfor(const std::shared_ptr<Picture>& skillAvatar,
                        std::string_view skillDescription);
    void ChangeState(ButtonState state);
    ButtonState State() const { return buttonState; }

    void OnUnlockButton();
    void Equip();

private:
    int CardCost() const;

    UnitID unitID = UnitID::NONE;
    ButtonState buttonState = ButtonState::Deactive;
};
