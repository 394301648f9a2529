/*
 * Shows a hero's picture, stats, health and skill charge. The charge image is filled by what is
 * still missing; UpdatePow sets it at once, while SetPowFill leaves a target for OnFrame to ease
 * towards.
 */
#include "game/screens/overlay/infor_hero_ui.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/base/text.h"
#include "engine/ui/label.h"

void InforHeroUI::SetAvatar(std::shared_ptr<Picture> avatar, std::shared_ptr<Picture> skill) {
    avatarImg->picture = std::move(avatar);
    skillImg->picture = std::move(skill);
}

void InforHeroUI::SetAtt(int att) { attackText->SetNumber(att); }

void InforHeroUI::SetHp(int hp, int maxHp) {
    // The killing blow takes a hero's hit points below 0.
    hpText->SetNumber(std::max(hp, 0));
    // The casts keep the fraction: 30 of 120 gives 0.25, where integer division would give 0.
    SetHpFill(static_cast<float>(hp) / static_cast<float>(maxHp));
}

void InforHeroUI::SetMoveSpeed(float value) { moveSpeedText->SetText(ToText(value)); }
void InforHeroUI::SetRange(float value) { rangeText->SetText(ToText(value)); }

void InforHeroUI::UpdatePow(float rate) {
    // The target moves too, so that an ease still running does not pull the fill back to an older
    // value.
    targetFill = 1 - rate;
    fillPow->SetFill(targetFill);
}

void InforHeroUI::SetPowFill(float rate) {
    // The cast drops the fraction, so a rate from 1 up to just under 2 counts as fully charged and
    // resets the image to full. A rate of 0.99 becomes 0 here and eases towards 0.01.
    if (static_cast<int>(rate) == 1) return UpdatePow(0);
    targetFill = 1 - rate;
    isEasing = true;
}

void InforHeroUI::OnFrame() {
    if (!isEasing) return;
    fillPow->SetFill(Lerp(fillPow->Fill(), targetFill, Clock::Delta() * speed));
    // Each step covers a share of the remaining gap and may never quite close it, so easing ends
    // within 0.01 of the target.
    isEasing = std::abs(fillPow->Fill() - targetFill) > 0.01f;
}
