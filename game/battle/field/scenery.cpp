#include "game/battle/field/scenery.h"

#include "engine/navigation/agent.h"
#include "engine/render/model_renderer.h"

void ToonLight::OnFrame() {
    // Negated, so shaders get the direction towards the light.
    ShaderValues::Set(ShaderValues::LightDirection, Vec4(-Object().Forward(), 0));
}

void AnimatedUVs::OnStart() { rend = Object().Get<ModelRenderer>(); }

void AnimatedUVs::OnFrame() {
    // Derived from the clock, not accumulated: at time 3 and speed 0.5 the offset is 1.5.
    const auto offset = static_cast<float>(Clock::Now() * scrollSpeed);
    rend->material.ShiftTextureTo("_MainTex", {offset, 0});
}

void Target::OnStart() { agent->GoTo(Position()); }
