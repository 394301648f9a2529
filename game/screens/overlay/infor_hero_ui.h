#pragma once

#include <memory>

#include "game/screens/overlay/infor_ui.h"

inline namespace engine {
class Label;
}

/// The selected hero's portrait, strength and skill charge.
class InforHeroUI : public InforUI {
public:
    Ref<Image> avatarImg;
    Ref<Image> skillImg;
    Ref<Image> fillHp;
    Ref<Image> fillPow;  ///< Covers the skill by the share of its charge that is still missing.
    Ref<Label> attackText;
    Ref<Label> hpText;
    Ref<Label> moveSpeedText;
    Ref<Label> rangeText;
    float speed = 1;  ///< How briskly `fillPow` follows the charge.

    void SetAvatar(std::shared_ptr<Picture> avatar, std::shared_ptr<Picture> skill);
    void SetAtt(int att);
    void SetHp(int hp, int maxHp);
    void SetHpFill(float fill) { fillHp->SetFill(fill); }
    void SetMoveSpeed(float value);
    void SetRange(float value);

    /// Shows the charge at once.
    void UpdatePow(float rate);

    /// Eases towards the charge. A full one has fired the skill, and starts over at once.
    void SetPowFill(float rate);

private:
    void OnEnable() override { isEasing = false; }
    void OnFrame() override;

    float targetFill = 1;
    bool isEasing = false;
};
