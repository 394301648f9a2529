/*
 * Gives an attack its unit's damage and side, its sound and the charging of a hero.
 */
#include "game/battle/combat/base_attack.h"

#include "framework/ui/audio/audio_manager.h"
#include "game/battle/battle_layers.h"
#include "game/battle/units/hero.h"

void BaseAttack::OnCreate() { soldier = Object().Find<Soldier>(); }

void BaseAttack::MakeAttackSound() {
    Utilities::Components::AudioManager::TryPlaySFX(attackSfxID, 10);
}

void BaseAttack::SetTeamRelateData(TeamID team) {
    // Needs the soldier that OnCreate looked up, so it must not run earlier.
    damage = soldier->Damage();
    Object().SetLayer(BattleLayers::BodyOf(team));
}

void BaseAttack::ChargeHero() const {
    if (auto* hero = soldier.As<Hero>()) hero->OnCommand();
}
