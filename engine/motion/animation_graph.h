#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/motion/motion_clip.h"

inline namespace engine {

/// The states of an `Animator` and the ways between them. Immutable, and shared by all that use it:
///
///     AnimationGraph::Make({
///         {.clip = {"idle", 2, true}, .triggers = {"IsIdle"}},
///         {.clip = {"attack", 1}, .triggers = {"IsAttack"}, .next = "idle"},
///     });
class AnimationGraph {
public:
    struct State {
        std::string name{};  ///< The clip's name when left empty.
        MotionClip clip{};

        /// The triggers that lead here. Set while this state plays, one restarts a one-shot clip
        /// and lets a looping clip carry on.
        std::vector<std::string> triggers{};

        /// The states in which those triggers work; all when empty. Elsewhere they stay set.
        std::vector<std::string> from{};

        /// Where to go when the clip ends. Without one, its last pose is held.
        std::string next{};

        float speed = 1;

        /// A parameter that multiplies `speed`.
        std::string speedParameter{};

        /// The seconds over which a model blends into this state.
        float fade = 0.12f;
    };

    /// An animator begins in the first state. Throws when there is none, when two share a name, or
    /// when `next` or `from` names no state.
    static std::shared_ptr<const AnimationGraph> Make(std::vector<State> states);

    const std::vector<State>& States() const { return states; }

    /// Null for an unknown name.
    const State* Find(std::string_view name) const;

    /// The first state that a trigger leads to from `current`; null when there is none.
    const State* Follow(std::string_view trigger, const State& current) const;

    /// The graph's own lasting copy of a trigger's or parameter's name; empty for an unknown one.
    std::string_view KnownTrigger(std::string_view name) const;
    std::string_view KnownParameter(std::string_view name) const;

private:
    void Check() const;

    std::vector<State> states;
};

}  // namespace engine
