/*
 * Moves through a graph's states as time passes. Each Advance first leaves a finished clip for its
 * `next` state, then uses at most one trigger, and last moves the playheads and the blend. Every
 * change of state goes through CutTo, which FadeTo extends by keeping the old track as `previous`.
 */
#include "engine/motion/animator.h"

#include <algorithm>
#include <utility>

#include "engine/base/error.h"

inline namespace engine {

Animator::Animator(std::shared_ptr<const AnimationGraph> newGraph) : graph(std::move(newGraph)) {
    if (!graph) throw Error("An animator needs a graph.");
    CutTo(graph->States().front());
}

void Animator::Trigger(std::string_view name) {
    const std::string_view known = graph->KnownTrigger(name);
    if (known.empty()) return;
    // Setting a trigger again makes it the newest, and the list holds no name twice.
    ClearTrigger(known);
    triggers.push_back(known);
}

void Animator::ClearTrigger(std::string_view name) { std::erase(triggers, name); }

void Animator::SetParameter(std::string_view name, float value) {
    const std::string_view known = graph->KnownParameter(name);
    if (known.empty()) return;
    std::erase_if(parameters, [known](const NamedValue& old) { return old.name == known; });
    parameters.push_back({known, value});
}

float Animator::Parameter(std::string_view name) const {
    const auto found = std::ranges::find(parameters, name, &NamedValue::name);
    // The default of 1 also serves states without a speed parameter: their empty name is never
    // stored, so their speed stays as it is.
    return found != parameters.end() ? found->value : 1;
}

void Animator::Play(std::string_view stateName) {
    const State* state = graph->Find(stateName);
    if (!state) return;
    CutTo(*state);
    current.playhead.Pose(Object());
}

float Animator::LengthOf(std::string_view clipName) const {
    for (const State& state : graph->States()) {
        if (state.clip.name == clipName) return state.clip.length;
    }
    return 0;
}

void Animator::OnDisable() {
    constexpr std::size_t UsualTriggers = 4;
    Playback::OnDisable();
    triggers.clear();
    triggers.reserve(UsualTriggers);  // A pooled animator then plays without allocating.
    // Parameters are kept; only triggers and the place in the graph are reset.
    CutTo(graph->States().front());
}

void Animator::Advance(float seconds) {
    // The flag dates from the frame before, so the end pose is shown for a frame before the move.
    // It comes ahead of the triggers, whose `from` lists are then matched against the new state.
    if (holdsLastPose && !current.state->next.empty()) {
        FadeTo(*graph->Find(current.state->next));
    }
    UseTrigger();

    MoveOn(current, seconds);
    if (blend < 1) {
        MoveOn(previous, seconds);
        // The fade is above zero here, because FadeTo leaves the blend at 1 otherwise. With 0.12
        // s, a step of 0.03 s adds a quarter.
        blend = ClampToUnit(blend + seconds / current.state->fade);
    }
    // The old flag decides, so the end pose is applied once and then the object is left alone.
    if (!std::exchange(holdsLastPose, current.playhead.AtEnd())) current.playhead.Pose(Object());
}

void Animator::CutTo(const State& state) {
    // Both tracks get the state, so `previous` has a clip even when nothing fades.
    current = previous = {&state, {&state.clip}};
    blend = 1;
    holdsLastPose = false;
}

void Animator::FadeTo(const State& state) {
    // Of an unfinished fade, the clip that shows more is the one to leave from.
    const Track leaving = blend < 0.5f ? previous : current;
    // Overwrites both tracks, which is why the one to leave was copied before.
    CutTo(state);
    if (state.fade <= 0) return;
    previous = leaving;
    blend = 0;
}

void Animator::UseTrigger() {
    for (auto trigger = triggers.begin(); trigger != triggers.end(); ++trigger) {
        const State* state = graph->Follow(*trigger, *current.state);
        // A trigger that leads nowhere from this state stays set, and the next oldest is tried.
        if (!state) continue;
        triggers.erase(trigger);
        // The trigger is used up even when a looping clip just carries on. Erasing also ended the
        // iterator's validity, so the loop must not go on.
        if (state != current.state || !state->clip.loops) FadeTo(*state);
        return;
    }
}

void Animator::MoveOn(Track& track, float seconds) const {
    track.playhead.Advance(seconds * track.state->speed * Parameter(track.state->speedParameter));
}

}  // namespace engine
