/*
 * Makes a template for each model listed in the game data and stores it in that unit's list.
 * DefineUnitModels goes through the art, and BuildUnitModel gives a template its materials,
 * scales, animator and renderer. GraphOf derives the animation states from the clips that the
 * model really has. The armoury and the game data's colours are read while a template is built, so
 * both must be available by then.
 */
#include "game/scenes/templates/unit_model_templates.h"

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/motion/animator.h"
#include "engine/render/model_renderer.h"
#include "engine/scene/templates.h"
#include "game/battle/units/unit_model.h"
#include "game/data/game_constant.h"
#include "game/data/game_data.h"
#include "game/scenes/templates/armoury.h"

namespace {

using namespace GameConstant;

std::shared_ptr<const AnimationGraph> GraphOf(const Model& model) {
    std::vector<AnimationGraph::State> states;
    const auto loop = [&](std::string_view clip, std::string_view trigger) {
        // A model without this clip simply gets no such state, so units may lack, for example,
        // mining or skill clips.
        if (!model.FindClip(clip)) return;
        states.push_back({.clip = ClipOf(model, clip, true), .triggers = {std::string(trigger)}});
    };
    const auto once = [&](std::string_view clip, std::string_view trigger, std::string next,
                          std::string_view speedParameter = {}) {
        if (!model.FindClip(clip)) return;
        states.push_back({.clip = ClipOf(model, clip),
                          .triggers = {std::string(trigger)},
                          .next = std::move(next),
                          .speedParameter = std::string(speedParameter)});
    };

    loop("idle", IDLE_ANIMATION_STATE);
    loop("walk", WALK_ANIMATION_STATE);
    loop("run", RUN_ANIMATION_STATE);
    loop("mine", MINING_ANIMATION_STATE);
    loop("carry", BACKHOME_ANIMATION_STATE);
    loop("victory", VICTORY_ANIMATION_STATE);
    loop("defeat", FAIL_ANIMATION_STATE);
    // An attack returns to idle when it ends, and its pace can be changed through the speed
    // parameter.
    once("attack", ATTACK_ANIMATION_STATE, "idle", ANIMATION_SPEED_PARAMETER);
    once("skill", SKILL_1_ANIMATION_STATE, "idle");
    // Death names no next state, so it does not lead back to idle.
    once("death", DEATH_ANIMATION_STATE, {});
    return AnimationGraph::Make(std::move(states));
}

/// Pages show every unit at about one size, whether it is tall or, like the catapult, long.
float PageScaleOf(const Model& model) {
    const Vec3 size = model.Bounds().Size();
    // The tighter limit wins. A model 3.4 high and 1.55 long gets min(2, 4) = 2, while one as high
    // but 6.2 long gets min(2, 1) = 1. The bounds must have both height and length, as each is a
    // divisor.
    return std::min(6.8f / size.y, 6.2f / size.z);
}

void BuildUnitModel(SceneObject& root, const std::shared_ptr<Model>& art) {
    const HardData& hardData = GameData::Current().hardData;
    root.SetLocalScale(Vec3(Armoury::Current().modelScale));
    auto& model = root.Add<UnitModel>();
    model.blue = {{.accent = hardData.playerColor}};
    model.red = {{.accent = hardData.enemyColor}};
    // Copies the blue materials, so it has to follow their assignment, as does the renderer, which
    // starts with the first of them.
    model.upgradeMats = model.blue;
    model.scaleFactor = PageScaleOf(*art);
    model.anim = root.Add<Animator>(GraphOf(*art));

    auto& renderer = root.Add<ModelRenderer>(art, model.blue.front());
    model.skinneds = {renderer};
    model.lefttHand = renderer.AddPointAt("hand_l", "attack", UnitModel::BlowInClip);
    model.rightHand = renderer.AddPointAt("hand_r", "attack", UnitModel::BlowInClip);
}

}  // namespace

void DefineUnitModels() {
    for (Models& unit : GameData::Current().hardData.unitModels) {
        // Clearing first keeps a second run from listing the models twice.
        unit.models.clear();
        for (const std::shared_ptr<Model>& art : unit.art) {
            // The key is the art's name, so names must differ between models. Capturing the shared
            // pointer by value keeps the art alive for the builder.
            unit.models.emplace_back(Templates::Once<UnitModel>(
                "Models/" + art->Name(), [art](SceneObject& root) { BuildUnitModel(root, art); }));
        }
    }
}
