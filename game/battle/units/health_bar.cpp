/*
 * Takes a bar through its life: out of the pool, hidden by OnInit, shown by a hit, then faded by
 * the late frame until it hides itself. Each shown frame it also moves to its anchor and turns to
 * the camera.
 */
#include "game/battle/units/health_bar.h"

#include "engine/render/camera.h"
#include "engine/render/world_sprite.h"
#include "game/battle/field/canvas_extension.h"
#include "game/battle/pools/pool_containers.h"
#include "game/data/identifiers.h"

HealthBar& HealthBar::Take(HealthBar& source, SceneObject& anchor, BarSize size) {
    HealthBar& bar = SpawnFrom<BasicUnitPoolContainer>(source, anchor.Position());
    bar.SetSize(size);
    bar.target = anchor;
    return bar;
}

void HealthBar::OnInit(TeamID teamID) {
    fill->color = teamID == TeamID::PLAYER ? playerColor : botColor;
    tf->SetActive(false);
    UpdateFill(1);
}

void HealthBar::SetSize(BarSize size) {
    // A house's bar comes out at 4.2 by 0.7, from 3 by 0.5 times 1.4.
    const float factor = size == BarSize::HOUSE_SIZE ? 1.4f : size == BarSize::HERO_SIZE ? 1.2f : 1;
    tf->SetLocalScale(originScale * Vec3(factor, factor, 1));
}

void HealthBar::UpdateHp(float fraction) {
    alpha = 1;
    time = Clock::Now() + TIME_ALIVE;
    tf->SetActive(true);
    UpdateAlpha(alpha);
    UpdateFill(fraction);
    Follow();  // A shell lands late in the frame, perhaps after this bar has had its turn.
}

void HealthBar::UpdateFill(float fraction) { fill->size = {ClampToUnit(fraction), 1}; }

void HealthBar::UpdateAlpha(float opacity) {
    if (opacity < 0) return tf->SetActive(false);
    fill->color.a = opacity;
    bg->color.a = opacity;
}

void HealthBar::OnLateFrame() {
    if (!IsShown()) return;
    // Opacity falls by 1 a second, so a bar is gone about 3 seconds after the last hit: 2 in full
    // view and 1 fading.
    if (time < Clock::Now()) {
        alpha -= Clock::Delta();
        UpdateAlpha(alpha);
    }
    Follow();
}

void HealthBar::Follow() {
    if (target) tf->SetPosition(target->Position());
    if (const Camera* camera = Camera::Main()) CanvasExtension::LookAtCamera(*tf, camera->Object());
}
