#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/motion/animation_graph.h"
#include "engine/motion/playback.h"

inline namespace engine {

/// Walks an `AnimationGraph`. It keeps only state and time: a model's renderer reads them when it
/// draws, and a clip with a pose function is applied each frame up to its end. Switching it off
/// clears the triggers and returns to the first state.
class Animator : public Playback {
public:
    /// Throws without a graph.
    explicit Animator(std::shared_ptr<const AnimationGraph> graph);

    const AnimationGraph& Graph() const { return *graph; }

    /// A trigger stays set until it is used or cleared. One is used each frame, the oldest first,
    /// so the last one set decides where the animator ends up. Unknown names are ignored.
    void Trigger(std::string_view name);
    void ClearTrigger(std::string_view name);

    /// A parameter is 1 until it is set. Unknown names are ignored.
    void SetParameter(std::string_view name, float value);
    float Parameter(std::string_view name) const;

    /// Cuts to the beginning of a state and takes its pose at once. Unknown names are ignored.
    void Play(std::string_view stateName);

    /// The length of the first clip of that name; 0 when the graph has none.
    float LengthOf(std::string_view clipName) const;

    std::string_view StateName() const { return current.state->name; }

    /// Always in a clip.
    const Playhead& Current() const { return current.playhead; }

    /// The clip that is fading out. It counts only while `Blend` is below 1.
    const Playhead& Previous() const { return previous.playhead; }

    /// The weight of the current clip against the previous one, in [0, 1].
    float Blend() const { return blend; }

private:
    using State = AnimationGraph::State;

    struct Track {
        const State* state = nullptr;
        Playhead playhead;
    };

    struct NamedValue {
        std::string_view name;
        float value = 0;
    };

    void OnDisable() override;
    void Advance(float seconds) override;

    void CutTo(const State& state);
    void FadeTo(const State& state);
    void UseTrigger();
    void MoveOn(Track& track, float seconds) const;

    std::shared_ptr<const AnimationGraph> graph;
    Track current;
    Track previous;
    float blend = 1;
    bool holdsLastPose = false;

    // The names are the graph's own.
    std::vector<std::string_view> triggers;
    std::vector<NamedValue> parameters;
};

}  // namespace engine
