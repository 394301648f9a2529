/*
 * Turns the entries of config/effects.json into particle effects and templates of them. The
 * ReadConfig overloads fill a catalogue held per engine, and EffectNamed looks entries up there
 * for AddEffect, which copies the settings onto a scene object. PooledEffect and LastingEffect
 * both build on AddEffect and differ in whether the effect releases itself. StockedEffects walks
 * the same catalogue to say which of these templates to prepare, and how many copies. TapMarker
 * stands apart, as an animated model and not a particle effect.
 */
#include "game/scenes/templates/effect_templates.h"

#include <map>
#include <string>

#include "engine/base/config_reader.h"
#include "engine/base/error.h"
#include "engine/motion/animator.h"
#include "engine/render/model_renderer.h"
#include "engine/render/picture.h"
#include "engine/scene/engine_local.h"
#include "engine/scene/templates.h"
#include "engine/storage/config_file.h"
#include "game/battle/pools/auto_release.h"
#include "game/battle/pools/cursor.h"
#include "game/data/game_data.h"

namespace {

constexpr std::string_view EffectsFile = "config/effects.json";

// A type of this file's own, so that the ReadConfig overload below is the one chosen for emitters.
// It must add no fields, since AddEffect copies just the ParticleEmitter part.
struct EmitterConfig : ParticleEmitter {};

struct EffectConfig {
    std::vector<EmitterConfig> emitters;
    bool loops = false;
    int pooled = 0;
};

// A missing entry leaves the range at its default. The pair holds the lower end in x and the upper
// in y; equal ends are accepted and fix the value, while 5 and 2 in that order fail the check.
void ReadRange(ConfigReader& in, std::string_view name, Between& range) {
    if (!in.Has(name)) return;
    const auto ends = in.Get<Vec2>(name);
    in.Check(ends.x <= ends.y, name, "the lower end first");
    range = {ends.x, ends.y};
}

void ReadConfig(ConfigReader& in, EmitterConfig& emitter) {
    const auto picture = in.Get<std::string>("picture");
    in.Check(Picture::Exists(picture), "picture", "the name of a shipped picture");
    emitter.picture = Picture::Load(picture);

    in.Optional("delay", emitter.delay, 0, 10);
    in.Optional("burst", emitter.burst, 0, 200);
    in.Optional("rate", emitter.rate, 0, 200);
    ReadRange(in, "life", emitter.life);
    in.Optional("offset", emitter.offset);
    in.Optional("area", emitter.area);
    ReadRange(in, "speed", emitter.speed);
    in.Optional("spread", emitter.spread, 0, 180);
    in.Optional("acceleration", emitter.acceleration);
    in.Optional("drag", emitter.drag, 0, 100);
    ReadRange(in, "size", emitter.size);
    in.Optional("growth", emitter.growth, 0, 100);
    ReadRange(in, "angle", emitter.angle);
    ReadRange(in, "spin", emitter.spin);
    in.Optional("flat", emitter.flat);
    in.Optional("color", emitter.color);
    in.Optional("fadeIn", emitter.fadeIn, 0, 1);
    in.Optional("fadeOut", emitter.fadeOut, 0, 1);
    in.Optional("glow", emitter.glow, 0, 1);
}

void ReadConfig(ConfigReader& in, EffectConfig& effect) {
    in.Required("emitters", effect.emitters);
    in.Optional("loops", effect.loops);
    in.Optional("pooled", effect.pooled, 0, 500);
}

// The transparent std::less lets EffectNamed search with a string_view without building a
// std::string.
struct EffectCatalogue {
    using Effects = std::map<std::string, EffectConfig, std::less<>>;

    Effects effects = LoadConfig<Effects>(EffectsFile);
};

const EffectConfig& EffectNamed(std::string_view name) {
    const auto& effects = EngineLocal<EffectCatalogue>().effects;
    const auto found = effects.find(name);
    // An unknown name is an error and not an empty effect, so a misspelt one shows up when the
    // effect is built.
    if (found == effects.end()) throw Error("{}: expected an effect \"{}\"", EffectsFile, name);
    return found->second;
}

}  // namespace

ParticleEffect& AddEffect(SceneObject& object, std::string_view name) {
    const EffectConfig& config = EffectNamed(name);
    auto& effect = object.Add<ParticleEffect>();
    effect.emitters.assign(config.emitters.begin(), config.emitters.end());
    effect.loops = config.loops;
    // Waiting is the default here; callers that want the effect to start by itself set the flag on
    // the returned reference.
    effect.playsOnEnable = false;
    return effect;
}

ParticleEffect& PooledEffect(std::string_view name) {
    return Templates::Once<ParticleEffect>("Effects/" + std::string(name), [=](SceneObject& root) {
        AddEffect(root, name).playsOnEnable = true;
        root.Add<AutoRelease>();
    });
}

ParticleEffect& LastingEffect(std::string_view name) {
    // The prefix differs from that of PooledEffect, so one name can have both a self-releasing and
    // a lasting template.
    return Templates::Once<ParticleEffect>(
        "LastingEffects/" + std::string(name),
        [=](SceneObject& root) { AddEffect(root, name).playsOnEnable = true; });
}

std::vector<EffectStock> StockedEffects() {
    std::vector<EffectStock> stocks;
    for (const auto& [name, config] : EngineLocal<EffectCatalogue>().effects) {
        if (config.pooled == 0) continue;
        // A looping effect has no end at which to release itself, so it is stocked in its lasting
        // form. A count of 0 means that no copies are prepared.
        stocks.push_back({config.loops ? LastingEffect(name) : PooledEffect(name), config.pooled});
    }
    return stocks;
}

Cursor& TapMarker() {
    return Templates::Once<Cursor>("Markers/Tap", [](SceneObject& root) {
        // The model and the player's colour are looked up while the template is built, so the game
        // data must be loaded by then.
        const auto model = Model::Load("props/marker");
        root.Add<Cursor>();
        root.Add<ModelRenderer>(model,
                                Material{.accent = GameData::Current().hardData.playerColor});
        root.Add<Animator>(AnimationGraph::Make({{.clip = ClipOf(*model, "idle")}}));
    });
}
