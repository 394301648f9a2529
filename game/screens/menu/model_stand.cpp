/*
 * Puts a copy of a unit's model on the stand and keeps it moving. Show and Cheer each replace the
 * running routine with a new Perform, which plays an opening animation and then repeats the attack
 * until it is stopped. Cheer needs a model from an earlier Show.
 */
#include "game/screens/menu/model_stand.h"

#include "engine/base/error.h"
#include "engine/motion/animator.h"
#include "game/battle/units/unit_model.h"
#include "game/data/game_constant.h"
#include "game/data/game_data.h"

namespace {

constexpr float CheerSeconds = 1.6f;
constexpr float FirstRestSeconds = 1.5f;
constexpr float RestSeconds = 5;

}  // namespace

void ModelStand::Show(UnitID unit, int stage) {
    if (model) model->Object().DestroyNow();
    const Models& models = At(GameData::Current().hardData.unitModels, UnitIndex(unit));
    model = Copy(*At(models.models, stage), &Object());
    model->Object().SetLocalPosition(Vec3(0));
    model->Object().SetLocalRotation(NoRotation);
    model->SetMatInUpgradeMode();
    model->SetScale();
    // Perform reads the model member on every round, so a routine left running would trigger extra
    // attacks on the new model.
    StopRoutines();
    StartRoutine(Perform(GameConstant::IDLE_ANIMATION_STATE, FirstRestSeconds));
}

void ModelStand::Cheer() {
    StopRoutines();
    StartRoutine(Perform(GameConstant::VICTORY_ANIMATION_STATE, CheerSeconds));
}

Routine ModelStand::Perform(std::string_view opening, float seconds) {
    model->anim->Trigger(opening);
    co_await Seconds(seconds);
    // After Show the attacks come at 1.5, 6.5 and 11.5 seconds, and so on; after Cheer, at 1.6,
    // 6.6 and 11.6.
    for (;;) {
        model->anim->Trigger(GameConstant::ATTACK_ANIMATION_STATE);
        co_await Seconds(RestSeconds);
    }
}
